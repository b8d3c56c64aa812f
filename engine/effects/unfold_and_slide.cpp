#include "engine/effects/unfold_and_slide.h"

#include "engine/safe_math.h"

UnfoldAndSlide::UnfoldAndSlide(int finalY, int yOffset, int delay, int duration, std::string sound)
    : VerticalSlide(finalY, yOffset, delay, duration, std::move(sound)) {}

void UnfoldAndSlide::Apply(Animatable& target, int frame) {
    const int d = GetDuration();
    if (frame >= d / 2) {
        Show(target, 1.0f, 100, SlideY(frame - d * 0.5));
        return;
    }
    // Only the stored factors are single precision; the products are not
    // rounded on the way (0.05f x 7 x 200 gives 70, not 69).
    const float inverse = 1.0f / static_cast<float>(SafeDivisor(d));
    const float scaleY = static_cast<float>(static_cast<double>(inverse) * frame * 2.0);
    const int opacity = SafeTrunc(static_cast<double>(inverse) * frame * 200.0);
    // Opening downwards it stays put; opening upwards it starts lower and
    // rises as it opens.
    const int y0 = startPosition_.y;
    Show(target, scaleY, opacity, y0 < finalY_ ? y0 : y0 + SafeTrunc((1.0 - scaleY) * yOffset_));
}

void UnfoldAndSlide::ApplyFinal(Animatable& target) {
    Show(target, 1.0f, 100, finalY_);
}

std::unique_ptr<Effect> UnfoldAndSlide::Clone() const {
    return std::make_unique<UnfoldAndSlide>(finalY_, yOffset_, GetDelay(), GetDuration(), GetSound());
}
