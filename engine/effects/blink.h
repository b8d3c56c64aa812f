#pragma once

#include "engine/timed_effect.h"

// A triangle wave of opacity between a minimum and 100 percent, for ever. The
// phase lets several blinking objects run out of step.
class Blink : public TimedEffect {
public:
    Blink(int phase, int halfPeriod, int minimumOpacity);
    bool IsFinished() const override { return false; }
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int phase_;
    int halfPeriod_;
    int minimumOpacity_;
};
