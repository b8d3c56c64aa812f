#pragma once

#include "engine/effect.h"

// A triangle wave of opacity between a minimum and 100 percent, for ever. The
// phase lets several blinking objects run out of step.
class Blink : public Effect {
public:
    Blink(int phase, int halfPeriod, int minimumOpacity);

    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int phase_;
    int halfPeriod_;
    int minimumOpacity_;
};
