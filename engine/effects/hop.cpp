/*
 * Places the target on a damped sine about the position read at the start. Each tick is worked out
 * from that position and the frame alone, so rounding never builds up.
 */
#include "engine/effects/hop.h"

#include <cmath>

#include "engine/safe_math.h"

Hop::Hop(int amplitude, int delay, int duration, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), amplitude_(amplitude) {}

void Hop::ReadStart(Animatable& target) {
    startPosition_ = target.GetPosition();
}

void Hop::Apply(Animatable& target, int frame) {
    // f is the share of the duration gone. With amplitude 20 over 40 ticks, frame 5 gives f =
    // 0.125, a sine of about 1 and a damping of 0.875, so y + 17.
    const double f = static_cast<double>(frame) / SafeDivisor(GetDuration());
    const double amplitude = std::abs(static_cast<double>(amplitude_));
    // 12.56, not 4 pi to more places: two swings, shrinking to nothing.
    target.SetPosition(startPosition_.x, startPosition_.y + SafeTrunc(amplitude * std::sin(f * 12.56) * (1.0 - f)));
}

void Hop::ApplyFinal(Animatable& target) {
    target.SetPosition(startPosition_.x, startPosition_.y);
}

std::unique_ptr<Effect> Hop::Clone() const {
    return std::make_unique<Hop>(amplitude_, GetDelay(), GetDuration(), GetSound());
}
