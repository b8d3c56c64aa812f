#include "engine/effects/slide_and_fold.h"

#include "engine/animatable.h"
#include "engine/effects/vertical_slide.h"
#include "engine/safe_math.h"

SlideAndFold::SlideAndFold(int finalY, int yOffset, int delay, int duration, std::string sound)
    : finalY_(finalY), yOffset_(yOffset), delay_(delay), duration_(duration), sound_(std::move(sound)) {}

void SlideAndFold::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startPosition_ = target->GetPosition();
    }
    Effect::Start(target);
}

void SlideAndFold::Update() {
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
    float scaleY = 1.0f;
    int opacity = 100;
    int y = 0;
    if (n < duration_ / 2) {
        y = SlideY(startPosition_.y, finalY_, duration_, n);
    } else {
        const double d = SafeDivisor(duration_);
        scaleY = static_cast<float>(1.0 - (n - d * 0.5) / d * 2.0);
        opacity = SafeTrunc(scaleY * 100.0);
        y = startPosition_.y < finalY_ ? finalY_ + SafeTrunc((1.0 - scaleY) * yOffset_) : finalY_;
    }
    target_->SetScale(1.0f, scaleY);
    target_->SetAlpha(opacity);
    target_->SetPosition(startPosition_.x, y);
}

bool SlideAndFold::IsFinished() const {
    return frameCounter_ >= duration_;
}

void SlideAndFold::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(0);
        target_->SetScale(1.0f, 0.0f);
        target_->SetPosition(startPosition_.x, finalY_);
    }
}

std::unique_ptr<Effect> SlideAndFold::Clone() const {
    return std::make_unique<SlideAndFold>(finalY_, yOffset_, delay_, duration_, sound_);
}
