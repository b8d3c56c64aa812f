#include "engine/effects/hop.h"

#include <cmath>
#include <cstdlib>

#include "engine/animatable.h"
#include "engine/safe_math.h"

Hop::Hop(int amplitude, int delay, int duration, std::string sound)
    : amplitude_(amplitude), delay_(delay), duration_(duration), sound_(std::move(sound)) {}

void Hop::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startPosition_ = target->GetPosition();
    }
    Effect::Start(target);
}

void Hop::Update() {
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
    const double f = static_cast<double>(n) / SafeDivisor(duration_);
    const double amplitude = std::abs(static_cast<double>(amplitude_));
    // 12.56, not 4 pi to more places: two swings, shrinking to nothing.
    const int y = startPosition_.y + SafeTrunc(amplitude * std::sin(f * 12.56) * (1.0 - f));
    target_->SetPosition(startPosition_.x, y);
}

bool Hop::IsFinished() const {
    return HasReached(duration_);
}

void Hop::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(startPosition_.x, startPosition_.y);
    }
}

std::unique_ptr<Effect> Hop::Clone() const {
    return std::make_unique<Hop>(amplitude_, delay_, duration_, sound_);
}
