#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/geometry.h"

// The mirror image of UnfoldAndSlide: the target slides to its final y over
// the first half, then closes vertically while fading out.
class SlideAndFold : public Effect {
public:
    SlideAndFold(int finalY, int yOffset, int delay, int duration, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int finalY_;
    int yOffset_;
    int delay_;
    int duration_;
    std::string sound_;
    Point startPosition_;
};
