#pragma once

#include "engine/geometry.h"
#include "engine/timed_effect.h"

// An object popping in: it fades in over the first third, grows from half
// size to full over the first half (about its top-left) and wobbles ever
// faster and ever smaller, ending upright.
class PopInWobble : public TimedEffect {
public:
    PopInWobble(int duration, int wobblePeriod, int delay, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int wobblePeriod_;
    Point startPosition_;
};
