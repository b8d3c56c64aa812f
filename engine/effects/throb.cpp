#include "engine/effects/throb.h"

#include <cmath>

#include "engine/animatable.h"
#include "engine/effects/scaling_placement.h"
#include "engine/safe_math.h"

Throb::Throb(int delay, int duration, int pulseCount, std::string sound)
    : delay_(delay), duration_(duration), pulseCount_(pulseCount), sound_(std::move(sound)) {}

void Throb::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startScale_ = target->GetScale();
        startPosition_ = target->GetPosition();
        startSize_ = target->GetSize();
    }
    Effect::Start(target);
}

void Throb::Update() {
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
    const unsigned pulses = static_cast<unsigned>(pulseCount_) * static_cast<unsigned>(n);
    // 6.28, not 2 pi to more places.
    const double k = 1.0 + 0.25 * (1.0 - std::cos(pulses * 6.28 / SafeDivisor(duration_)));
    target_->SetScale(static_cast<float>(k * startScale_.x), static_cast<float>(k * startScale_.y));
    KeepCentredAfterScaling(*target_, startPosition_, startSize_, k);
}

bool Throb::IsFinished() const {
    return HasReached(duration_);
}

void Throb::Finish() {
    if (target_ != nullptr) {
        target_->SetScale(startScale_.x, startScale_.y);
        target_->SetPosition(startPosition_.x, startPosition_.y);
    }
}

std::unique_ptr<Effect> Throb::Clone() const {
    return std::make_unique<Throb>(delay_, duration_, pulseCount_, sound_);
}
