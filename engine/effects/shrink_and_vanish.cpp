/*
 * Shrinks, fades and spins the target from the centre, scale and angle read at the start, then
 * leaves it fully transparent.
 */
#include "engine/effects/shrink_and_vanish.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/start_placement.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/random.h"
#include "engine/safe_math.h"

ShrinkAndVanish::ShrinkAndVanish(int delay, int duration) : TimedEffect(delay, duration) {}

void ShrinkAndVanish::ReadStart(Animatable& target) {
    centre_ = target.GetCentre();
    startScale_ = target.GetScale();
    startAngle_ = target.GetAngle();
    // Drawn again at every start, so a restarted effect spins anew.
    spinFactor_ = static_cast<float>(RandomInt(10) * 0.1 + 1.0);
}

void ShrinkAndVanish::Apply(Animatable& target, int frame) {
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    const unsigned d = SafeDivisor(GetDuration());
    // The fade is exponential: 22 percent at half time and still 4 at the end, so ApplyFinal has
    // to set 0.
    target.SetAlpha(SafeTrunc(std::exp(-3.0 * frame / d) * 100.0));
    // Held at 0 so that a frame past the duration cannot give a negative scale.
    const double left = std::max(static_cast<double>(GetDuration()) - frame, 0.0);
    target.SetScale(static_cast<float>(left * startScale_.x / d), static_cast<float>(left * startScale_.y / d));
    // Must follow SetScale, because it centres the target by its current size.
    RecentreOn(target, centre_);
    // Whole degrees before the factor: frame 10 of 20 gives 180, and a factor of 1.5 makes it 270.
    const unsigned turned = static_cast<unsigned>(frame) * 360u / d;
    target.SetAngle(static_cast<float>(SafeTrunc(turned * static_cast<double>(spinFactor_))) + startAngle_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

void ShrinkAndVanish::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
}

// The spin factor is not handed on; the clone draws its own in ReadStart.
std::unique_ptr<Effect> ShrinkAndVanish::Clone() const {
    return std::make_unique<ShrinkAndVanish>(GetDelay(), GetDuration());
}
