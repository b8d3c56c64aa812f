#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// Two dying vertical swings about the start position: the target first dips
// by up to the amplitude, then rises, and comes to rest where it started.
class Hop : public Effect {
public:
    // A negative amplitude is taken by its absolute value.
    Hop(int amplitude, int delay, int duration, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int amplitude_;
    int delay_;
    int duration_;
    std::string sound_;
    Point startPosition_;
};
