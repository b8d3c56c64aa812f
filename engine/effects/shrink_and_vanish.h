#pragma once

#include "engine/effect.h"
#include "engine/geometry.h"

// An object shrinking to nothing about its centre while it spins one to
// nearly two turns (a factor drawn at every start) and fades away.
class ShrinkAndVanish : public Effect {
public:
    ShrinkAndVanish(int delay, int duration);

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

    float GetSpinFactor() const { return spinFactor_; }

private:
    int delay_;
    int duration_;
    Point centre_;
    ScaleXY startScale_;
    float startAngle_ = 0.0f;
    float spinFactor_ = 1.0f;
};
