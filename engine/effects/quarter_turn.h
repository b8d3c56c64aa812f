#pragma once

#include "engine/effect.h"

// A quarter turn of the target over a duration; QuarterTurnLeft and
// QuarterTurnRight give the direction.
class QuarterTurn : public Effect {
public:
    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;

protected:
    // direction -1 turns by -90 degrees (clockwise on screen), +1 by +90.
    QuarterTurn(int duration, int direction);

    int duration_;

private:
    int direction_;
    float startAngle_ = 0.0f;
};
