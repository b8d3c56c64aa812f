#pragma once

#include "engine/timed_effect.h"

// Turns its target by a fixed number of degrees per tick, for ever. A
// synchronised spin reads the game's frame counter, so every synchronised spin
// on screen shows the same angle whenever it started.
class Spin : public TimedEffect {
public:
    // A negative rate is taken by its absolute value.
    Spin(int degreesPerTick, bool synchronised);
    bool IsFinished() const override { return false; }
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int degreesPerTick_;
    bool synchronised_;
};
