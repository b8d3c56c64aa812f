#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// An object popping in: it fades in over the first third, grows from half
// size to full over the first half (about its top-left) and wobbles ever
// faster and ever smaller, ending upright.
class PopInWobble : public Effect {
public:
    PopInWobble(int duration, int wobblePeriod, int delay, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

    // The wobble angle for a frame counter, a triangle wave between -45 and 45
    // degrees that divides its swing further with every completed period.
    static int WobbleAngle(int frameCounter, int wobblePeriod);

private:
    int duration_;
    int wobblePeriod_;
    int delay_;
    std::string sound_;
    Point startPosition_;
};
