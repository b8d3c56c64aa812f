/*
 * Moves the target along the base class's eased path while blending its scale from the one read at
 * the start.
 */
#include "engine/effects/eased_move_and_scale.h"

EasedMoveAndScale::EasedMoveAndScale(int x, int y, float scaleX, float scaleY, int delay, int speed)
    : MoveEffect(x, y, delay, speed, {}), scaleX_(scaleX), scaleY_(scaleY) {}

void EasedMoveAndScale::ReadStart(Animatable& target) {
    MoveEffect::ReadStart(target);
    startScale_ = target.GetScale();
}

void EasedMoveAndScale::Apply(Animatable& target, int frame) {
    // Beyond this point the linear scale formula would overshoot; ApplyFinal sets the exact end
    // values.
    if (HasCoveredTheWay(frame)) {
        return;
    }
    MoveToEasedPosition(target, frame);
    // The scale changes linearly while the position eases.
    const double rate = rate_;
    // The rate acts as percent per tick: at rate 5, frame 10 is halfway, so a scale going from 1
    // to 2 reads 1.5.
    target.SetScale(static_cast<float>(startScale_.x + frame * (scaleX_ - startScale_.x) * rate * 0.01),
                    static_cast<float>(startScale_.y + 0.01 * (rate * (frame * (scaleY_ - startScale_.y)))));
}

void EasedMoveAndScale::ApplyFinal(Animatable& target) {
    MoveEffect::ApplyFinal(target);
    target.SetScale(scaleX_, scaleY_);
}

std::unique_ptr<Effect> EasedMoveAndScale::Clone() const {
    return std::make_unique<EasedMoveAndScale>(x_, y_, scaleX_, scaleY_, GetDelay(), speed_);
}
