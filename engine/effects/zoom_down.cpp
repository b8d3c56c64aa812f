#include "engine/effects/zoom_down.h"

#include "engine/animatable.h"
#include "engine/effects/scaling_placement.h"
#include "engine/safe_math.h"

ZoomDown::ZoomDown(int duration, float startScale, int delay, std::string firstSound, std::string secondSound)
    : duration_(duration),
      startScale_(startScale),
      delay_(delay),
      firstSound_(std::move(firstSound)),
      secondSound_(std::move(secondSound)) {}

void ZoomDown::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startPosition_ = target->GetPosition();
        startSize_ = target->GetSize();
    }
    Effect::Start(target);
}

void ZoomDown::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (n == 1) {
        PlaySound(firstSound_);
    }
    if (n == duration_ - 2) {
        PlaySound(secondSound_);
    }
    if (target_ == nullptr) {
        return;
    }
    target_->SetAlpha(100);
    const double k = (static_cast<double>(duration_) - n) * (startScale_ - 1.0) / SafeDivisor(duration_) + 1.0;
    target_->SetScale(static_cast<float>(k), static_cast<float>(k));
    KeepCentredAfterScaling(*target_, startPosition_, startSize_, k);
}

bool ZoomDown::IsFinished() const {
    return HasReached(duration_);
}

void ZoomDown::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(startPosition_.x, startPosition_.y);
        target_->SetScale(1.0f, 1.0f);
    }
}

std::unique_ptr<Effect> ZoomDown::Clone() const {
    return std::make_unique<ZoomDown>(duration_, startScale_, delay_, firstSound_, secondSound_);
}
