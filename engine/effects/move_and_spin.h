#pragma once

#include "engine/effects/move_path.h"
#include "engine/timed_effect.h"

// A straight move over a duration while the target turns by a number of
// degrees (a positive spin turns it by minus that angle).
class MoveAndSpin : public TimedEffect {
public:
    MoveAndSpin(int x, int y, float spinDegrees, int delay, int duration);
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int x_;
    int y_;
    float spinDegrees_;
    MovePath path_;
    float startAngle_ = 0.0f;
};
