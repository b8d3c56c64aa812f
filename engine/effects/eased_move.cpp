#include "engine/effects/eased_move.h"

#include "engine/animatable.h"
#include "engine/safe_math.h"

EasedMove::EasedMove(int x, int y, int delay, int speed, std::string startSound, std::string arrivalSound)
    : x_(x),
      y_(y),
      delay_(delay),
      speed_(speed),
      startSound_(std::move(startSound)),
      arrivalSound_(std::move(arrivalSound)) {}

void EasedMove::Start(Animatable* target) {
    BeginDelay(delay_);
    const Point from = target != nullptr ? target->GetPosition() : Point{x_, y_};
    path_ = MovePath::Between(from, {x_, y_});
    easedTicks_ = path_.EasedTicksAt(speed_);
    Effect::Start(target);
}

void EasedMove::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (n > easedTicks_) {
        Finish();
        return;
    }
    if (n == 1) {
        PlaySound(startSound_);
    }
    if (SafeTrunc(easedTicks_) == n + 2) {
        PlaySound(arrivalSound_);
    }
    if (target_ == nullptr) {
        return;
    }
    const Point position = path_.EasedPosition(n, easedTicks_);
    target_->SetPosition(position.x, position.y);
}

bool EasedMove::IsFinished() const {
    return frameCounter_ >= 0 && frameCounter_ > easedTicks_;
}

void EasedMove::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(x_, y_);
    }
}

std::unique_ptr<Effect> EasedMove::Clone() const {
    return std::make_unique<EasedMove>(x_, y_, delay_, speed_, startSound_, arrivalSound_);
}
