/*
 * Lowers the opacity according to the ticks left and lifts the target from its current position,
 * so moves made by others are kept.
 */
#include "engine/effects/climb_and_fade.h"

#include <algorithm>

#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/safe_math.h"

ClimbAndFade::ClimbAndFade(int risePerTick, int delay, int duration, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), rise_(risePerTick) {}

void ClimbAndFade::Apply(Animatable& target, int frame) {
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    // Held at 0 past the end, since a negative count would become huge as unsigned.
    const unsigned left = static_cast<unsigned>(std::max(GetDuration() - frame, 0));
    // Of 20 ticks, frame 10 gives 100, capped to 95; frame 11 gives 90 and frame 15 gives 50.
    const int c = static_cast<int>(std::min(left * 200u / SafeDivisor(GetDuration()), 95u));
    if (c < target.GetAlpha()) {
        target.SetAlpha(c);
    }
    // From wherever it is: a delayed label climbs on the counter-0 tick too.
    const Point position = target.GetPosition();
    target.SetPosition(position.x, position.y - rise_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

void ClimbAndFade::ApplyFinal(Animatable& target) {
    target.SetAlpha(0);
}

std::unique_ptr<Effect> ClimbAndFade::Clone() const {
    return std::make_unique<ClimbAndFade>(rise_, GetDelay(), GetDuration(), GetSound());
}
