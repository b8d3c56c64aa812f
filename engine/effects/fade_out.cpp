#include "engine/effects/fade_out.h"

#include <algorithm>

#include "engine/animatable.h"
#include "engine/safe_math.h"

FadeOut::FadeOut(int delay, int duration) : delay_(delay), duration_(duration) {}

void FadeOut::Start(Animatable* target) {
    BeginDelay(delay_);
    Effect::Start(target);
}

void FadeOut::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    const unsigned left = static_cast<unsigned>(std::max(duration_ - frameCounter_, 0));
    const int c = static_cast<int>(std::min(left * 100u / SafeDivisor(duration_), 100u));
    if (c < target_->GetAlpha()) {
        target_->SetAlpha(c);
    }
}

bool FadeOut::IsFinished() const {
    // Compared as signed ints: a delayed fade waits for its delay.
    return frameCounter_ >= duration_;
}

void FadeOut::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(0);
    }
}

std::unique_ptr<Effect> FadeOut::Clone() const {
    return std::make_unique<FadeOut>(delay_, duration_);
}
