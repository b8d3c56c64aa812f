#pragma once

#include <memory>
#include <string_view>

#include "engine/effect.h"
#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// One picture as the menus use most of theirs: a renderer sprite made hidden
// (alpha 0) and added as the only layer of a sprite group of its own, which
// carries the effects. The picture owns both and deletes them with itself.
class MenuPicture {
public:
    MenuPicture() = default;
    ~MenuPicture();
    MenuPicture(const MenuPicture&) = delete;
    MenuPicture& operator=(const MenuPicture&) = delete;

    // Replaces what was there; nothing is made without a renderer.
    void Create(std::string_view path, Point position);
    void Destroy();
    bool Exists() const { return group_ != nullptr; }

    SpriteHandle GetSprite() const { return sprite_; }
    SpriteGroup* GetGroup() const { return group_.get(); }
    int GetSpriteAlpha() const;
    void SetSpriteAlpha(int alpha);
    // The group's opacity in percent (100 for a new group).
    int GetOpacity() const;
    void SetOpacity(int percent);
    Point GetPosition() const;
    void SetPosition(Point position);

    void SetEffect(std::unique_ptr<Effect> effect);
    // Detaches the effect (it shows its final state) and deletes it.
    void DropEffect();
    bool IsEffectRunning() const;
    // One tick of the effect; an effect that has ended is dropped.
    void TickEffect();

private:
    SpriteHandle sprite_ = 0;
    std::unique_ptr<SpriteGroup> group_;
};
