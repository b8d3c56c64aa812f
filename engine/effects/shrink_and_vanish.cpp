#include "engine/effects/shrink_and_vanish.h"

#include <algorithm>
#include <cmath>

#include "engine/animatable.h"
#include "engine/profiler_sections.h"
#include "engine/effects/scaling_placement.h"
#include "engine/profiler.h"
#include "engine/random.h"
#include "engine/safe_math.h"

ShrinkAndVanish::ShrinkAndVanish(int delay, int duration) : delay_(delay), duration_(duration) {}

void ShrinkAndVanish::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        centre_ = target->GetCentre();
        startScale_ = target->GetScale();
        startAngle_ = target->GetAngle();
    }
    // Drawn again at every start, so a restarted effect spins anew.
    spinFactor_ = static_cast<float>(RandomInt(10) * 0.1 + 1.0);
    Effect::Start(target);
}

void ShrinkAndVanish::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    const int n = frameCounter_;
    const unsigned d = SafeDivisor(duration_);
    target_->SetAlpha(SafeTrunc(std::exp(-3.0 * n / d) * 100.0));
    const double left = std::max(static_cast<double>(duration_) - n, 0.0);
    target_->SetScale(static_cast<float>(left * startScale_.x / d), static_cast<float>(left * startScale_.y / d));
    RecentreOn(*target_, centre_);
    const unsigned turned = static_cast<unsigned>(n) * 360u / d;
    target_->SetAngle(static_cast<float>(SafeTrunc(turned * static_cast<double>(spinFactor_))) + startAngle_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

bool ShrinkAndVanish::IsFinished() const {
    return HasReached(duration_);
}

void ShrinkAndVanish::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(0);
    }
}

std::unique_ptr<Effect> ShrinkAndVanish::Clone() const {
    return std::make_unique<ShrinkAndVanish>(delay_, duration_);
}
