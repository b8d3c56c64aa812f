/*
 * Turns the frame number plus a phase into a rising and falling opacity that goes on until an
 * owner stops or cancels it.
 */
#include "engine/effects/blink.h"

#include <algorithm>
#include <cstdint>

#include "engine/safe_math.h"

Blink::Blink(int phase, int halfPeriod, int minimumOpacity)
    : TimedEffect(0, 0), phase_(phase), halfPeriod_(halfPeriod), minimumOpacity_(minimumOpacity) {}

void Blink::Apply(Animatable& target, int frame) {
    const unsigned c = SafeDivisor(halfPeriod_);
    const unsigned s = static_cast<unsigned>(frame + phase_);
    const unsigned r = s % c;
    const unsigned range = static_cast<unsigned>(100 - minimumOpacity_);
    // With half period 10 and minimum 40 the range is 60: s = 5 adds 30 (opacity 70), s = 10 adds
    // 60 (opacity 100), s = 15 adds 30 again.
    const unsigned e = (s / c) % 2u == 1u ? (c - r) * range / c : range * r / c;
    const std::int64_t opacity = std::clamp<std::int64_t>(minimumOpacity_ + static_cast<std::int64_t>(e), 0, 100);
    target.SetAlpha(static_cast<int>(opacity));
}

void Blink::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
}

std::unique_ptr<Effect> Blink::Clone() const {
    return std::make_unique<Blink>(phase_, halfPeriod_, minimumOpacity_);
}
