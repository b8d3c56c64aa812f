#pragma once

#include "engine/geometry.h"
#include "engine/timed_effect.h"

// A ring or flash that grows about its centre from a start to an end scale by
// a fixed step per tick, fading in over the first quarter, holding at 90
// percent and fading out over the last quarter. The duration follows from the
// scales and the step.
class GrowAndVanish : public TimedEffect {
public:
    GrowAndVanish(float startScale, float endScale, int delay, float scaleStep, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

    // Ticks from the start to the end scale.
    using TimedEffect::GetDuration;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    float startScale_;
    float endScale_;
    float scaleStep_;
    Point centre_;
};
