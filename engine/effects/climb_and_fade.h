#pragma once

#include <string>

#include "engine/effect.h"

// A point label or bonus rising by a fixed number of pixels per tick while it
// shows at 95 percent for the first half and fades out over the second. It
// never raises the opacity.
class ClimbAndFade : public Effect {
public:
    ClimbAndFade(int risePerTick, int delay, int duration, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int rise_;
    int delay_;
    int duration_;
    std::string sound_;
};
