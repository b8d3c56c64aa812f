#include "engine/effects/pulse.h"

#include <cmath>

#include "engine/animatable.h"
#include "engine/effects/scaling_placement.h"
#include "engine/frame_counter.h"
#include "engine/safe_math.h"

Pulse::Pulse(int period, bool synchronised, float amplitude)
    : period_(period), synchronised_(synchronised), amplitude_(amplitude) {}

void Pulse::Start(Animatable* target) {
    if (target != nullptr) {
        startScale_ = target->GetScale();
        startSize_ = target->GetSize();
        startPosition_ = target->GetPosition();
    }
    Effect::Start(target);
}

void Pulse::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    const unsigned t = static_cast<unsigned>(synchronised_ ? g_FrameCounter : frameCounter_);
    // 12.56, not 4 pi to more places: the swing drifts as it always has.
    const double k = 1.0 + amplitude_ * 0.5 * (1.0 - std::cos(t * 12.56 / SafeDivisor(period_)));
    target_->SetScale(static_cast<float>(k * startScale_.x), static_cast<float>(k * startScale_.y));
    KeepCentredAfterScaling(*target_, startPosition_, startSize_, k);
}

bool Pulse::IsFinished() const {
    return false;
}

void Pulse::Finish() {
    if (target_ != nullptr) {
        target_->SetScale(startScale_.x, startScale_.y);
        target_->SetPosition(startPosition_.x, startPosition_.y);
    }
}

std::unique_ptr<Effect> Pulse::Clone() const {
    return std::make_unique<Pulse>(period_, synchronised_, amplitude_);
}
