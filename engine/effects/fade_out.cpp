/*
 * Lowers the opacity linearly to 0, leaving a dimmer target alone until the fade falls below its
 * level.
 */
#include "engine/effects/fade_out.h"

#include <algorithm>

#include "engine/safe_math.h"

FadeOut::FadeOut(int delay, int duration) : TimedEffect(delay, duration) {}

void FadeOut::Apply(Animatable& target, int frame) {
    const unsigned left = static_cast<unsigned>(std::max(GetDuration() - frame, 0));
    const int c = static_cast<int>(std::min(left * 100u / SafeDivisor(GetDuration()), 100u));
    // Of 20 ticks, frame 10 gives 50 and changes nothing on a target at 50; frame 11 sets 45.
    if (c < target.GetAlpha()) {
        target.SetAlpha(c);
    }
}

void FadeOut::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
}

std::unique_ptr<Effect> FadeOut::Clone() const {
    return std::make_unique<FadeOut>(GetDelay(), GetDuration());
}
