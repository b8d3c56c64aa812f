#pragma once

#include <memory>
#include <vector>

#include "engine/effect.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// A level's goal in the Stacks and Monsters games: the current value, a
// slash and the target value in big digit pictures (values up to 99). A
// layered counter first shows only the current value under three glowing
// layers; its highlight fades the glow away and uncovers the slash and the
// target. The owning screen moves it with effects and updates it every tick.
class ObjectiveCounter {
public:
    ObjectiveCounter(int current, int target, bool layered);
    ~ObjectiveCounter();
    ObjectiveCounter(const ObjectiveCounter&) = delete;
    ObjectiveCounter& operator=(const ObjectiveCounter&) = delete;

    // The group's top-left.
    void SetPosition(int x, int y);
    // Centres a small counter on a point: (x - 44, y - 48) with four sprites
    // or fewer, (x - 57, y - 48) with eight; any other counter stays put.
    void Place(int x, int y);
    // Replaces the group's effect (the old one shows its final state).
    void SetEffect(std::unique_ptr<Effect> effect);
    // Hands the effect (in its final state) to the caller; none without a group.
    std::unique_ptr<Effect> TakeEffect();
    bool IsEffectRunning() const;
    void StartHighlight() { highlight_ = true; }
    int GetCurrent() const { return current_; }
    void Update();

    // Read-only views for tests: every sprite in creation order (0 for a
    // picture that did not load).
    const std::vector<SpriteHandle>& GetSprites() const { return sprites_; }
    SpriteGroup* GetGroup() const { return group_.get(); }
    bool HasTensLayers() const { return tensLayers_; }

private:
    void Add(int digit, int layer, Point position);

    std::unique_ptr<SpriteGroup> group_;
    std::vector<SpriteHandle> sprites_;
    bool highlight_ = false;
    int current_;
    bool tensLayers_ = false;
    // The glow's alpha as the counter last wrote it: the highlight runs from
    // it rather than from a sprite, which may be missing.
    int glowAlpha_ = 255;
};
