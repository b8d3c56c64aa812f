/*
 * Slides the target at full size and opacity for the first half, then lets one falling factor
 * drive both its height and its fade.
 */
#include "engine/effects/slide_and_fold.h"

#include "engine/safe_math.h"

SlideAndFold::SlideAndFold(int finalY, int yOffset, int delay, int duration, std::string sound)
    : VerticalSlide(finalY, yOffset, delay, duration, std::move(sound)) {}

void SlideAndFold::Apply(Animatable& target, int frame) {
    const int d = GetDuration();
    if (frame < d / 2) {
        Show(target, 1.0f, 100, SlideY(frame));
        return;
    }
    // Over 20 ticks, frame 10 gives a scaleY of 1 and frame 15 gives 0.5, so opacity 50; after a
    // downward slide with offset 30 it then stands 15 below finalY_.
    const double divisor = SafeDivisor(d);
    const float scaleY = static_cast<float>(1.0 - (frame - divisor * 0.5) / divisor * 2.0);
    const int opacity = SafeTrunc(scaleY * 100.0);
    // After a slide downwards it sinks by up to the offset as it closes.
    const int y = startPosition_.y < finalY_ ? finalY_ + SafeTrunc((1.0 - scaleY) * yOffset_) : finalY_;
    Show(target, scaleY, opacity, y);
}

// Leaves the target folded flat and transparent at finalY_, without the sinking offset.
void SlideAndFold::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
    target.SetScale(1.0f, 0.0f);
    target.SetPosition(startPosition_.x, finalY_);
}

std::unique_ptr<Effect> SlideAndFold::Clone() const {
    return std::make_unique<SlideAndFold>(finalY_, yOffset_, GetDelay(), GetDuration(), GetSound());
}
