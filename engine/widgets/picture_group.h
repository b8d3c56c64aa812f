#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/effect.h"
#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// Several pictures that move, scale and fade as one: the sprites and the
// sprite group that carries their effects, owned together and deleted with
// the object. Where one picture is enough, MenuPicture does the same.
class PictureGroup {
public:
    PictureGroup();
    ~PictureGroup();
    PictureGroup(const PictureGroup&) = delete;
    PictureGroup& operator=(const PictureGroup&) = delete;

    // A picture made hidden (alpha 0) unless asked otherwise, at a scale of
    // its own, and added as a layer; 0 (and nothing made) without a renderer.
    SpriteHandle Add(std::string_view path, Point position, bool hidden = true, float scale = 1.0f);
    // Takes sprites made elsewhere (name letters, digits) already added to
    // the group: from now on they are this object's to delete.
    void Adopt(const std::vector<SpriteHandle>& sprites);
    void Destroy();

    SpriteGroup& Group() { return *group_; }
    const SpriteGroup& Group() const { return *group_; }
    const std::vector<SpriteHandle>& Sprites() const { return sprites_; }
    bool IsEmpty() const { return sprites_.empty(); }

    // The alpha byte of the first picture; 0 when there is none.
    int GetSpriteAlpha() const;
    // Every picture's alpha byte at once, clamped to 0..255.
    void SetSpriteAlpha(int alpha);
    // Moves every picture's alpha by a step, clamped to 0..255.
    void StepSpriteAlpha(int step);
    // Shown at all: its first picture is not fully transparent.
    bool IsShown() const { return GetSpriteAlpha() > 0; }

    // The group's opacity (percent) made to match what the pictures show,
    // so that an effect that reads it (a fade-out) starts from there.
    void SyncOpacityWithSprites();
    void SetEffect(std::unique_ptr<Effect> effect);
    bool IsEffectRunning() const { return group_->IsEffectRunning(); }
    // One tick of the effect; an effect that has ended is dropped.
    void TickEffect();

private:
    std::vector<SpriteHandle> sprites_;
    std::unique_ptr<SpriteGroup> group_;
};
