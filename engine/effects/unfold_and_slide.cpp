#include "engine/effects/unfold_and_slide.h"

#include "engine/animatable.h"
#include "engine/effects/vertical_slide.h"
#include "engine/safe_math.h"

UnfoldAndSlide::UnfoldAndSlide(int finalY, int yOffset, int delay, int duration, std::string sound)
    : finalY_(finalY), yOffset_(yOffset), delay_(delay), duration_(duration), sound_(std::move(sound)) {}

void UnfoldAndSlide::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startPosition_ = target->GetPosition();
    }
    Effect::Start(target);
}

void UnfoldAndSlide::Update() {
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
    const int y0 = startPosition_.y;
    float scaleY = 1.0f;
    int opacity = 100;
    int y = 0;
    if (n < duration_ / 2) {
        // Only the stored factors are single precision; the products are not
        // rounded on the way (0.05f x 7 x 200 gives 70, not 69).
        const float inverse = 1.0f / static_cast<float>(SafeDivisor(duration_));
        scaleY = static_cast<float>(static_cast<double>(inverse) * n * 2.0);
        opacity = SafeTrunc(static_cast<double>(inverse) * n * 200.0);
        // Opening downwards it stays put; opening upwards it starts below and
        // rises as it opens.
        y = y0 < finalY_ ? y0 : y0 + SafeTrunc((1.0 - scaleY) * yOffset_);
    } else {
        y = SlideY(y0, finalY_, duration_, n - duration_ * 0.5);
    }
    target_->SetScale(1.0f, scaleY);
    target_->SetAlpha(opacity);
    target_->SetPosition(startPosition_.x, y);
}

bool UnfoldAndSlide::IsFinished() const {
    return frameCounter_ >= duration_;
}

void UnfoldAndSlide::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(100);
        target_->SetScale(1.0f, 1.0f);
        target_->SetPosition(startPosition_.x, finalY_);
    }
}

std::unique_ptr<Effect> UnfoldAndSlide::Clone() const {
    return std::make_unique<UnfoldAndSlide>(finalY_, yOffset_, delay_, duration_, sound_);
}
