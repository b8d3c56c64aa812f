#pragma once

#include "engine/effects/vertical_slide.h"

// The target opens vertically while fading in over the first half, then
// slides to its final y over the second half.
class UnfoldAndSlide : public VerticalSlide {
public:
    UnfoldAndSlide(int finalY, int yOffset, int delay, int duration, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;
};
