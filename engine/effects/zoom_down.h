#pragma once

#include "engine/effects/start_placement.h"
#include "engine/timed_effect.h"

// An object arriving from the foreground: its scale falls linearly from the
// start scale to 1 about its start centre. The second sound plays two ticks
// before the arrival.
class ZoomDown : public TimedEffect {
public:
    ZoomDown(int duration, float startScale, int delay, std::string firstSound = {}, std::string secondSound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void PlaySounds(int frame) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    float startScale_;
    std::string secondSound_;
    StartPlacement start_;
};
