#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// A fixed number of pulses over the duration, each swelling the target to at
// most 1.5 times its size about its start centre and back.
class Throb : public Effect {
public:
    Throb(int delay, int duration, int pulseCount, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int delay_;
    int duration_;
    int pulseCount_;
    std::string sound_;
    ScaleXY startScale_;
    Point startPosition_;
    Size startSize_;
};
