#pragma once

#include "engine/effects/start_placement.h"
#include "engine/timed_effect.h"

// A fixed number of pulses over the duration, each swelling the target to at
// most 1.5 times its size about its start centre and back.
class Throb : public TimedEffect {
public:
    Throb(int delay, int duration, int pulseCount, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int pulseCount_;
    StartPlacement start_;
};
