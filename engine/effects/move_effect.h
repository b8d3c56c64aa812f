#pragma once

#include "engine/effects/move_path.h"
#include "engine/timed_effect.h"

// What the moves at a speed share (MoveTo, EasedMove, EasedMoveAndScale,
// MoveWithBounce): a destination, the way there read at the start, the rate
// r (percent of the way per tick) and the ticks T of an eased move. They end
// when n x r reaches 100 and put the target at the destination.
class MoveEffect : public TimedEffect {
public:
    bool IsFinished() const override;

protected:
    MoveEffect(int x, int y, int delay, int speed, std::string sound);

    void ReadStart(Animatable& target) override;
    void ApplyFinal(Animatable& target) override;
    // n x r has reached 100 (in double from the single-precision rate).
    bool HasCoveredTheWay(int frame) const { return frame * static_cast<double>(rate_) >= 100.0; }
    void MoveToEasedPosition(Animatable& target, int frame) const;

    int x_;
    int y_;
    int speed_;
    MovePath path_;
    float rate_ = 100.0f;
    float easedTicks_ = 1.0f;
};
