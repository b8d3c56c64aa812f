#pragma once

#include <array>
#include <memory>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

class Effect;
class SpriteGroup;

// The jewel a tile may carry. It glows and sparkles on its own and follows
// its tile; once the tile is captured, removed by a line or blown up the board
// hands it to the game screen, which animates it and deletes it.
class Gem {
public:
    // Every sprite starts with its top-left at (x, y). Without a renderer only
    // the fields are set.
    Gem(int colour, int x, int y);
    ~Gem();
    Gem(const Gem&) = delete;
    Gem& operator=(const Gem&) = delete;

    void SetPosition(int x, int y);
    void MoveBy(int dx, int dy);
    void SetScale(float scaleX, float scaleY);
    void Resize(int width, int height);
    bool SetEffect(std::unique_ptr<Effect> effect);
    std::unique_ptr<Effect> DetachEffect();
    std::unique_ptr<Effect> CancelEffect();
    bool IsEffectRunning() const;
    int GetColour() const { return colour_; }
    Point GetCentre() const;
    void BringToFront();
    void Update();

    // What tests look at.
    const SpriteGroup* GetGroup() const { return group_.get(); }
    SpriteHandle GetGlowSprite() const { return glowSprite_; }
    SpriteHandle GetSparkleSprite(int k) const { return sparkleSprites_[k - 1]; }
    int GetCurrentSparkle() const { return currentSparkle_; }
    int GetSparkleFrame() const { return sparkleFrame_; }

private:
    void PulseGlow();
    void StepSparkle();

    int tickCounter_ = 0;
    std::unique_ptr<SpriteGroup> group_;
    SpriteHandle glowSprite_ = 0;
    SpriteHandle gemSprite_ = 0;
    std::array<SpriteHandle, 4> sparkleSprites_{};
    int currentSparkle_ = 0;
    int sparkleFrame_ = 0;
    int colour_ = 0;
};
