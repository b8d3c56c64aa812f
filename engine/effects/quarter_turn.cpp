#include "engine/effects/quarter_turn.h"

#include "engine/animatable.h"
#include "engine/safe_math.h"

QuarterTurn::QuarterTurn(int duration, int direction) : duration_(duration), direction_(direction) {}

void QuarterTurn::Start(Animatable* target) {
    if (target != nullptr) {
        startAngle_ = target->GetAngle();
    }
    Effect::Start(target);
}

void QuarterTurn::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    // Stored in single precision: tiles read their sides back from the angle.
    const double turned = frameCounter_ * 90.0 / SafeDivisor(duration_);
    target_->SetAngle(RaiseAngleAboveZero(static_cast<float>(startAngle_ + direction_ * turned)));
}

bool QuarterTurn::IsFinished() const {
    return frameCounter_ >= duration_;
}

void QuarterTurn::Finish() {
    if (target_ != nullptr) {
        target_->SetAngle(RaiseAngleAboveZero(startAngle_ + static_cast<float>(direction_) * 90.0f));
    }
}
