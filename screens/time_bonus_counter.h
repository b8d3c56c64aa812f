#pragma once

#include <memory>
#include <vector>

#include "engine/effect.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// The time bonus of the three game screens: a "Time bonus" picture with a
// three-digit number from 100 to 999 that the screen lowers while the level
// is played and pours into the score at a win. The digits follow the
// picture's fade, and spread with it while it throbs or zooms.
class TimeBonusCounter {
public:
    // The value is brought into 100 to 999; (x, y) is the picture's top-left.
    TimeBonusCounter(int x, int y, int value);
    ~TimeBonusCounter();
    TimeBonusCounter(const TimeBonusCounter&) = delete;
    TimeBonusCounter& operator=(const TimeBonusCounter&) = delete;

    // One point less, never below 0.
    void Decrement();
    // One tick of play: one point less on every fiftieth frame of the game.
    void OnPlayTick();
    // One tick of the count-down at a win: five points while the bonus is
    // above 50, one point below, with a "Ting" on every twentieth frame of
    // the game. Nothing once the bonus is 0.
    void RunDown();
    int GetValue() const { return value_; }
    // Replaces the group's effect (the old one shows its final state and is
    // deleted); a null effect changes nothing.
    void SetEffect(std::unique_ptr<Effect> effect);
    void Update();

    // Read-only views for tests.
    SpriteHandle GetImage() const { return image_; }
    const std::vector<SpriteHandle>& GetDigitSprites() const { return digitSprites_; }
    SpriteGroup* GetGroup() const { return group_.get(); }

private:
    int x_;
    int y_;
    int value_;
    std::unique_ptr<SpriteGroup> group_;
    SpriteHandle image_ = 0;
    std::vector<SpriteHandle> digitSprites_;
};
