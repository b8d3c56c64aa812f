#include "engine/effects/move_and_spin.h"

#include <algorithm>

#include "engine/animatable.h"
#include "engine/safe_math.h"

MoveAndSpin::MoveAndSpin(int x, int y, float spinDegrees, int delay, int duration)
    : x_(x), y_(y), spinDegrees_(spinDegrees), delay_(delay), duration_(duration) {}

void MoveAndSpin::Start(Animatable* target) {
    BeginDelay(delay_);
    const Point from = target != nullptr ? target->GetPosition() : Point{x_, y_};
    path_ = MovePath::Between(from, {x_, y_});
    startAngle_ = target != nullptr ? target->GetAngle() : 0.0f;
    // A float rate: an integer one would leave a 15-tick step at 90 percent.
    rate_ = std::min(100.0f / static_cast<float>(SafeDivisor(duration_)), 100.0f);
    Effect::Start(target);
}

void MoveAndSpin::Update() {
    if (!CanUpdateTarget()) {
        return;
    }
    const int n = frameCounter_;
    const double rate = rate_;
    target_->SetPosition(SafeTrunc(path_.start.x + n * path_.dx * rate * 0.01),
                         SafeTrunc(path_.start.y + n * path_.dy * rate * 0.01));
    const double turned = n * static_cast<double>(spinDegrees_) / SafeDivisor(duration_);
    target_->SetAngle(RaiseAngleAboveZero(static_cast<float>(startAngle_ - turned)));
}

bool MoveAndSpin::IsFinished() const {
    return HasReached(duration_);
}

void MoveAndSpin::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(x_, y_);
        target_->SetAngle(RaiseAngleAboveZero(startAngle_ - spinDegrees_));
    }
}

std::unique_ptr<Effect> MoveAndSpin::Clone() const {
    return std::make_unique<MoveAndSpin>(x_, y_, spinDegrees_, delay_, duration_);
}
