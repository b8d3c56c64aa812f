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
    // Single precision throughout: tiles read their sides back from the angle.
    const float turned = static_cast<float>(frameCounter_) * 90.0f / static_cast<float>(SafeDivisor(duration_));
    target_->SetAngle(RaiseAngleAboveZero(startAngle_ + static_cast<float>(direction_) * turned));
}

bool QuarterTurn::IsFinished() const {
    return frameCounter_ >= duration_;
}

void QuarterTurn::Finish() {
    if (target_ != nullptr) {
        target_->SetAngle(RaiseAngleAboveZero(startAngle_ + static_cast<float>(direction_) * 90.0f));
    }
}
