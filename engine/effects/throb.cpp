/*
 * Repeats a cosine swell over the duration, always scaling from the placement read at the start,
 * and restores that placement at the end.
 */
#include "engine/effects/throb.h"

#include <cmath>

Throb::Throb(int delay, int duration, int pulseCount, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), pulseCount_(pulseCount) {}

void Throb::ReadStart(Animatable& target) {
    start_ = StartPlacement::Of(target);
}

void Throb::Apply(Animatable& target, int frame) {
    // Three pulses over 60 ticks peak at 1.5 on frame 10 and are back at about 1 on frame 20.
    const unsigned pulses = static_cast<unsigned>(pulseCount_) * static_cast<unsigned>(frame);
    // 6.28, not 2 pi to more places.
    start_.SwellBy(target, 1.0 + 0.25 * (1.0 - std::cos(pulses * 6.28 / SafeDivisor(GetDuration()))));
}

void Throb::ApplyFinal(Animatable& target) {
    start_.Restore(target);
}

std::unique_ptr<Effect> Throb::Clone() const {
    return std::make_unique<Throb>(GetDelay(), GetDuration(), pulseCount_, GetSound());
}
