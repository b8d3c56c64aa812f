#pragma once

#include "engine/effect.h"

// Turns its target by a fixed number of degrees per tick, for ever. A
// synchronised spin reads the game's frame counter, so every synchronised spin
// on screen shows the same angle whenever it started.
class Spin : public Effect {
public:
    // A negative rate is taken by its absolute value.
    Spin(int degreesPerTick, bool synchronised);

    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int degreesPerTick_;
    bool synchronised_;
};
