#include "engine/effects/fade_in.h"

#include "engine/animatable.h"
#include "engine/safe_math.h"

FadeIn::FadeIn(int delay, int duration, int targetOpacity, int startOpacity, std::string sound)
    : delay_(delay),
      duration_(duration),
      targetOpacity_(targetOpacity),
      startOpacity_(startOpacity),
      sound_(std::move(sound)) {}

void FadeIn::Start(Animatable* target) {
    BeginDelay(delay_);
    Effect::Start(target);
}

void FadeIn::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (n == 1) {
        PlaySound(sound_);
    }
    if (target_ == nullptr) {
        return;
    }
    const long long divisor = SafeDivisor(duration_);
    long long opacity = startOpacity_ + static_cast<long long>(targetOpacity_ - startOpacity_) * n / divisor;
    if (opacity < 0) {
        opacity = 0;
    }
    // Capped at the target even when starting above it.
    if (opacity > targetOpacity_) {
        opacity = targetOpacity_;
    }
    target_->SetAlpha(static_cast<int>(opacity));
}

bool FadeIn::IsFinished() const {
    return HasReached(duration_);
}

void FadeIn::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(targetOpacity_);
    }
}

std::unique_ptr<Effect> FadeIn::Clone() const {
    return std::make_unique<FadeIn>(delay_, duration_, targetOpacity_, startOpacity_, sound_);
}
