#include "engine/effects/grow_and_vanish.h"

#include <cmath>

#include "engine/animatable.h"
#include "engine/profiler_sections.h"
#include "engine/effects/scaling_placement.h"
#include "engine/profiler.h"
#include "engine/safe_math.h"

namespace {

// The quotient is taken in double from the single-precision values, so 1.0 to
// 3.0 by 0.1 gives 19 ticks, not 20. A step of 0, or an end not beyond the
// start in the step's direction, gives no growth: the effect ends at once.
int DurationOf(float startScale, float endScale, float scaleStep) {
    const double ticks = (static_cast<double>(endScale) - static_cast<double>(startScale)) /
                         static_cast<double>(scaleStep);
    if (!std::isfinite(ticks) || ticks < 0.0) {
        return 0;
    }
    return SafeTrunc(ticks);
}

}  // namespace

GrowAndVanish::GrowAndVanish(float startScale, float endScale, int delay, float scaleStep, std::string sound)
    : startScale_(startScale), endScale_(endScale), delay_(delay), scaleStep_(scaleStep), sound_(std::move(sound)) {}

void GrowAndVanish::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        centre_ = target->GetCentre();
    }
    duration_ = DurationOf(startScale_, endScale_, scaleStep_);
    Effect::Start(target);
}

void GrowAndVanish::Update() {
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
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    // Signed integer phases: for 19 ticks the quarters end at 4 and 14.
    const long long d = duration_;
    const long long divisor = SafeDivisor(duration_);
    long long opacity = 90;
    if (n < d / 4) {
        opacity = n * 360LL / divisor;
    } else if (n >= d * 3 / 4) {
        opacity = (d - n) * 360LL / divisor;
    }
    target_->SetAlpha(static_cast<int>(opacity));
    const float k = static_cast<float>(n * static_cast<double>(scaleStep_) + startScale_);
    target_->SetScale(k, k);
    RecentreOn(*target_, centre_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

bool GrowAndVanish::IsFinished() const {
    return HasReached(duration_);
}

void GrowAndVanish::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(0);
    }
}

std::unique_ptr<Effect> GrowAndVanish::Clone() const {
    return std::make_unique<GrowAndVanish>(startScale_, endScale_, delay_, scaleStep_, sound_);
}
