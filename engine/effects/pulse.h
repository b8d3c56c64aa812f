#pragma once

#include "engine/effect.h"
#include "engine/geometry.h"

// Endless breathing of a button or marker: the scale swings twice per period
// between 1 and 1 + amplitude about the target's start centre. Synchronised
// pulses read the game's frame counter and swell together.
class Pulse : public Effect {
public:
    Pulse(int period, bool synchronised, float amplitude);

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int period_;
    bool synchronised_;
    float amplitude_;
    ScaleXY startScale_;
    Size startSize_;
    Point startPosition_;
};
