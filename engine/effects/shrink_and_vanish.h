#pragma once

#include "engine/geometry.h"
#include "engine/timed_effect.h"

// An object shrinking to nothing about its centre while it spins one to
// nearly two turns (a factor drawn at every start) and fades away.
class ShrinkAndVanish : public TimedEffect {
public:
    ShrinkAndVanish(int delay, int duration);
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    Point centre_;
    ScaleXY startScale_;
    float startAngle_ = 0.0f;
    float spinFactor_ = 1.0f;
};
