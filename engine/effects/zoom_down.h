#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// An object arriving from the foreground: its scale falls linearly from the
// start scale to 1 about its start centre. The second sound plays two ticks
// before the arrival.
class ZoomDown : public Effect {
public:
    ZoomDown(int duration, float startScale, int delay, std::string firstSound = {}, std::string secondSound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int duration_;
    float startScale_;
    int delay_;
    std::string firstSound_;
    std::string secondSound_;
    Point startPosition_;
    Size startSize_;
};
