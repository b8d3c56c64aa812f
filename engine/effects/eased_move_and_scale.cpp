#include "engine/effects/eased_move_and_scale.h"

#include "engine/animatable.h"

EasedMoveAndScale::EasedMoveAndScale(int x, int y, float scaleX, float scaleY, int delay, int speed)
    : x_(x), y_(y), scaleX_(scaleX), scaleY_(scaleY), delay_(delay), speed_(speed) {}

void EasedMoveAndScale::Start(Animatable* target) {
    BeginDelay(delay_);
    const Point from = target != nullptr ? target->GetPosition() : Point{x_, y_};
    path_ = MovePath::Between(from, {x_, y_});
    startScale_ = target != nullptr ? target->GetScale() : ScaleXY{scaleX_, scaleY_};
    rate_ = path_.RateAt(speed_);
    easedTicks_ = path_.EasedTicksAt(speed_);
    Effect::Start(target);
}

void EasedMoveAndScale::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    const int n = frameCounter_;
    const double rate = rate_;
    if (n * rate >= 100.0) {
        return;
    }
    const Point position = path_.EasedPosition(n, easedTicks_);
    target_->SetPosition(position.x, position.y);
    // The scale changes linearly while the position eases.
    target_->SetScale(static_cast<float>(startScale_.x + n * (scaleX_ - startScale_.x) * rate * 0.01),
                      static_cast<float>(startScale_.y + 0.01 * (rate * (n * (scaleY_ - startScale_.y)))));
}

bool EasedMoveAndScale::IsFinished() const {
    return frameCounter_ >= 0 && frameCounter_ * static_cast<double>(rate_) >= 100.0;
}

void EasedMoveAndScale::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(x_, y_);
        target_->SetScale(scaleX_, scaleY_);
    }
}

std::unique_ptr<Effect> EasedMoveAndScale::Clone() const {
    return std::make_unique<EasedMoveAndScale>(x_, y_, scaleX_, scaleY_, delay_, speed_);
}
