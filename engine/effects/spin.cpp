#include "engine/effects/spin.h"

#include <cstdlib>

#include "engine/frame_counter.h"

Spin::Spin(int degreesPerTick, bool synchronised)
    : TimedEffect(0, 0), degreesPerTick_(degreesPerTick), synchronised_(synchronised) {}

void Spin::Apply(Animatable& target, int frame) {
    const unsigned t = static_cast<unsigned>(synchronised_ ? g_FrameCounter : frame);
    const unsigned rate = static_cast<unsigned>(std::abs(degreesPerTick_));
    unsigned degrees = rate * t;
    // Only angles above 360 wrap: a whole turn shows as 360, not 0. The
    // remainder does in one step what subtracting 360 would do in many.
    if (degrees > 360u) {
        degrees %= 360u;
        if (degrees == 0u) {
            degrees = 360u;
        }
    }
    target.SetAngle(static_cast<float>(degrees));
}

void Spin::ApplyFinal(Animatable& target) {
    target.SetAngle(0.0f);
}

std::unique_ptr<Effect> Spin::Clone() const {
    return std::make_unique<Spin>(degreesPerTick_, synchronised_);
}
