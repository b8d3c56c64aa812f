/*
 * Swells the target by a cosine of the tick count, each time from the placement read at the start,
 * so the scale never compounds.
 */
#include "engine/effects/pulse.h"

#include <cmath>

#include "engine/frame_counter.h"

Pulse::Pulse(int period, bool synchronised, float amplitude)
    : TimedEffect(0, 0), period_(period), synchronised_(synchronised), amplitude_(amplitude) {}

void Pulse::ReadStart(Animatable& target) {
    start_ = StartPlacement::Of(target);
}

void Pulse::Apply(Animatable& target, int frame) {
    // With period 60 and amplitude 0.2, t = 15 gives the full 1.2 and t = 30 is back at about 1.
    const unsigned t = static_cast<unsigned>(synchronised_ ? g_FrameCounter : frame);
    // 12.56, not 4 pi to more places: the swing drifts as it always has.
    start_.SwellBy(target, 1.0 + amplitude_ * 0.5 * (1.0 - std::cos(t * 12.56 / SafeDivisor(period_))));
}

void Pulse::ApplyFinal(Animatable& target) {
    start_.Restore(target);
}

std::unique_ptr<Effect> Pulse::Clone() const {
    return std::make_unique<Pulse>(period_, synchronised_, amplitude_);
}
