#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// A ring or flash that grows about its centre from a start to an end scale by
// a fixed step per tick, fading in over the first quarter, holding at 90
// percent and fading out over the last quarter. The duration follows from the
// scales and the step.
class GrowAndVanish : public Effect {
public:
    GrowAndVanish(float startScale, float endScale, int delay, float scaleStep, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

    // Ticks from the start to the end scale; known once started.
    int GetDuration() const { return duration_; }

private:
    float startScale_;
    float endScale_;
    int delay_;
    float scaleStep_;
    std::string sound_;
    int duration_ = 0;
    Point centre_;
};
