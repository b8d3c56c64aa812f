#pragma once

#include "engine/timed_effect.h"

// A point label or bonus rising by a fixed number of pixels per tick while it
// shows at 95 percent for the first half and fades out over the second. It
// never raises the opacity.
class ClimbAndFade : public TimedEffect {
public:
    ClimbAndFade(int risePerTick, int delay, int duration, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    int rise_;
};
