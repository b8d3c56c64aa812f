#include "engine/effects/spin.h"

#include <cstdlib>

#include "engine/animatable.h"
#include "engine/frame_counter.h"

Spin::Spin(int degreesPerTick, bool synchronised)
    : degreesPerTick_(degreesPerTick), synchronised_(synchronised) {}

void Spin::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    const unsigned t = static_cast<unsigned>(synchronised_ ? g_FrameCounter : frameCounter_);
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
    target_->SetAngle(static_cast<float>(degrees));
}

bool Spin::IsFinished() const {
    return false;
}

void Spin::Finish() {
    if (target_ != nullptr) {
        target_->SetAngle(0.0f);
    }
}

std::unique_ptr<Effect> Spin::Clone() const {
    return std::make_unique<Spin>(degreesPerTick_, synchronised_);
}
