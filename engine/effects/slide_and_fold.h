#pragma once

#include "engine/effects/vertical_slide.h"

// The mirror image of UnfoldAndSlide: the target slides to its final y over
// the first half, then closes vertically while fading out.
class SlideAndFold : public VerticalSlide {
public:
    SlideAndFold(int finalY, int yOffset, int delay, int duration, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;
};
