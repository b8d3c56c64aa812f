#pragma once

#include "engine/effects/start_placement.h"
#include "engine/timed_effect.h"

// Endless breathing of a button or marker: the scale swings twice per period
// between 1 and 1 + amplitude about the target's start centre. Synchronised
// pulses read the game's frame counter and swell together.
class Pulse : public TimedEffect {
public:
    Pulse(int period, bool synchronised, float amplitude);
    bool IsFinished() const override { return false; }
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int period_;
    bool synchronised_;
    float amplitude_;
    StartPlacement start_;
};
