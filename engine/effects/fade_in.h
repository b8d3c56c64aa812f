#pragma once

#include "engine/timed_effect.h"

// Opacity running linearly from a start to a target opacity, never beyond the
// target.
class FadeIn : public TimedEffect {
public:
    FadeIn(int delay, int duration, int targetOpacity, int startOpacity, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int targetOpacity_;
    int startOpacity_;
};
