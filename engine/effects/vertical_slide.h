#pragma once

#include "engine/geometry.h"
#include "engine/timed_effect.h"

// What UnfoldAndSlide and SlideAndFold share: a target that opens or closes
// vertically over one half of the duration and slides to a final y over the
// other, the y offset moving it while it opens or closes upwards.
class VerticalSlide : public TimedEffect {
protected:
    VerticalSlide(int finalY, int yOffset, int delay, int duration, std::string sound);

    void ReadStart(Animatable& target) override;
    // y after `ticksIntoSlide` of the slide from the start y to the final y.
    // The step is a floating division, so a slide upwards runs linearly too.
    int SlideY(double ticksIntoSlide) const;
    // Sets the vertical scale, the opacity and the y, the x staying put.
    void Show(Animatable& target, float scaleY, int opacity, int y) const;

    int finalY_;
    int yOffset_;
    Point startPosition_;
};
