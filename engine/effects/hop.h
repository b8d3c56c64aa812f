#pragma once

#include "engine/geometry.h"
#include "engine/timed_effect.h"

// Two dying vertical swings about the start position: the target first dips
// by up to the amplitude, then rises, and comes to rest where it started.
class Hop : public TimedEffect {
public:
    // A negative amplitude is taken by its absolute value.
    Hop(int amplitude, int delay, int duration, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int amplitude_;
    Point startPosition_;
};
