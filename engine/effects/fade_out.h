#pragma once

#include "engine/timed_effect.h"

// Opacity falling linearly from 100 to 0; an object that is already fainter
// stays so until the line catches up.
class FadeOut : public TimedEffect {
public:
    FadeOut(int delay, int duration);
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;
};
