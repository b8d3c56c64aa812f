/*
 * Computes the slide's y and applies it to the target; SlideY and Show both build on
 * startPosition_, so ReadStart must come first.
 */
#include "engine/effects/vertical_slide.h"

#include "engine/safe_math.h"

VerticalSlide::VerticalSlide(int finalY, int yOffset, int delay, int duration, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), finalY_(finalY), yOffset_(yOffset) {}

void VerticalSlide::ReadStart(Animatable& target) {
    startPosition_ = target.GetPosition();
}

int VerticalSlide::SlideY(double ticksIntoSlide) const {
    const double perTick = static_cast<double>(finalY_ - startPosition_.y) / SafeDivisor(GetDuration());
    // The factor 2 fits the whole way into half the duration: from 100 to 40 over 20 ticks, tick
    // 10 gives 100 - 60 = 40.
    return startPosition_.y - SafeTrunc(ticksIntoSlide * perTick * -2.0);
}

void VerticalSlide::Show(Animatable& target, float scaleY, int opacity, int y) const {
    target.SetScale(1.0f, scaleY);
    target.SetAlpha(opacity);
    target.SetPosition(startPosition_.x, y);
}
