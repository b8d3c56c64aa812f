#include "engine/effects/grow_and_vanish.h"

#include <cmath>

#include "engine/effects/start_placement.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/safe_math.h"

namespace {

// The quotient is taken in double from the single-precision values, so 1.0 to
// 3.0 by 0.1 gives 19 ticks, not 20. A step of 0, or an end not beyond the
// start in the step's direction, gives no growth: the effect ends at once.
int DurationOf(float startScale, float endScale, float scaleStep) {
    const double ticks =
        (static_cast<double>(endScale) - static_cast<double>(startScale)) / static_cast<double>(scaleStep);
    if (!std::isfinite(ticks) || ticks < 0.0) {
        return 0;
    }
    return SafeTrunc(ticks);
}

}  // namespace

GrowAndVanish::GrowAndVanish(float startScale, float endScale, int delay, float scaleStep, std::string sound)
    : TimedEffect(delay, DurationOf(startScale, endScale, scaleStep), std::move(sound)),
      startScale_(startScale),
      endScale_(endScale),
      scaleStep_(scaleStep) {}

void GrowAndVanish::ReadStart(Animatable& target) {
    centre_ = target.GetCentre();
}

void GrowAndVanish::Apply(Animatable& target, int frame) {
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    // Signed integer phases: for 19 ticks the quarters end at 4 and 14.
    const long long d = GetDuration();
    const long long divisor = SafeDivisor(GetDuration());
    long long opacity = 90;
    if (frame < d / 4) {
        opacity = frame * 360LL / divisor;
    } else if (frame >= d * 3 / 4) {
        opacity = (d - frame) * 360LL / divisor;
    }
    target.SetAlpha(static_cast<int>(opacity));
    const float k = static_cast<float>(frame * static_cast<double>(scaleStep_) + startScale_);
    target.SetScale(k, k);
    RecentreOn(target, centre_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

void GrowAndVanish::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
}

std::unique_ptr<Effect> GrowAndVanish::Clone() const {
    return std::make_unique<GrowAndVanish>(startScale_, endScale_, GetDelay(), scaleStep_, GetSound());
}
