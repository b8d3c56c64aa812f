#pragma once

#include "engine/timed_effect.h"

// A quarter turn of the target over a duration; QuarterTurnLeft and
// QuarterTurnRight give the direction.
class QuarterTurn : public TimedEffect {
protected:
    // direction -1 turns by -90 degrees (clockwise on screen), +1 by +90.
    QuarterTurn(int duration, int direction);

    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int direction_;
    float startAngle_ = 0.0f;
};
