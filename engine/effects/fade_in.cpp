/*
 * Computes the opacity afresh from the frame number, so each applied frame overwrites changes made
 * to the target's opacity in between.
 */
#include "engine/effects/fade_in.h"

#include "engine/safe_math.h"

FadeIn::FadeIn(int delay, int duration, int targetOpacity, int startOpacity, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), targetOpacity_(targetOpacity), startOpacity_(startOpacity) {}

void FadeIn::Apply(Animatable& target, int frame) {
    const long long divisor = SafeDivisor(GetDuration());
    // From 0 to 80 in 20 ticks, frame 5 gives 80 * 5 / 20 = 20.
    long long opacity = startOpacity_ + static_cast<long long>(targetOpacity_ - startOpacity_) * frame / divisor;
    if (opacity < 0) {
        opacity = 0;
    }
    // Capped at the target even when starting above it.
    if (opacity > targetOpacity_) {
        // A start of 100 with a target of 60 therefore shows 60 from the first applied frame.
        opacity = targetOpacity_;
    }
    target.SetAlpha(static_cast<int>(opacity));
}

void FadeIn::ApplyFinal(Animatable& target) {
    target.SetAlpha(targetOpacity_);
}

std::unique_ptr<Effect> FadeIn::Clone() const {
    return std::make_unique<FadeIn>(GetDelay(), GetDuration(), targetOpacity_, startOpacity_, GetSound());
}
