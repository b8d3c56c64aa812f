#include "engine/effects/move_with_bounce.h"

#include <cmath>

#include "engine/animatable.h"
#include "engine/safe_math.h"

namespace {

constexpr int kBounceTicks = 10;

}  // namespace

MoveWithBounce::MoveWithBounce(int x, int y, int delay, int speed, std::string startSound, std::string arrivalSound)
    : x_(x),
      y_(y),
      delay_(delay),
      speed_(speed),
      startSound_(std::move(startSound)),
      arrivalSound_(std::move(arrivalSound)) {}

void MoveWithBounce::Start(Animatable* target) {
    BeginDelay(delay_);
    const Point from = target != nullptr ? target->GetPosition() : Point{x_, y_};
    path_ = MovePath::Between(from, {x_, y_});
    rate_ = path_.RateAt(speed_);
    easedTicks_ = path_.EasedTicksAt(speed_);
    lastMoveTick_ = 0;  // a restart moves again from the beginning
    Effect::Start(target);
}

void MoveWithBounce::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (n == 1) {
        PlaySound(startSound_);
    }
    // The arrival sound comes on the second tick of the bounce.
    if (n == lastMoveTick_ + 2) {
        PlaySound(arrivalSound_);
    }
    if (n * static_cast<double>(rate_) < 100.0) {
        if (target_ != nullptr) {
            const Point position = path_.EasedPosition(n, easedTicks_);
            target_->SetPosition(position.x, position.y);
        }
        lastMoveTick_ = n;
        return;
    }
    if (target_ != nullptr) {
        Bounce(n);
    }
}

void MoveWithBounce::Bounce(int n) {
    const int k = n - lastMoveTick_;
    const int h = lastMoveTick_ + kBounceTicks - n;
    const float offset = static_cast<float>(h * std::sin(k * 1.256));
    float fx = 1.0f;
    float fy = 0.0f;
    if (path_.dx == 0.0) {
        fx = 0.0f;
        fy = 1.0f;
    } else if (path_.dy != 0.0) {
        const float m = static_cast<float>(path_.dx) / static_cast<float>(path_.dy);
        fx = std::sqrt(1.0f / (m * m + 1.0f));
        fy = fx / m;
    }
    target_->SetPosition(SafeTrunc(fx * offset * 0.5 + x_), SafeTrunc(offset * fy * 0.5 + y_));
}

bool MoveWithBounce::IsFinished() const {
    const int n = frameCounter_;
    return n >= 0 && n * static_cast<double>(rate_) >= 100.0 && n - lastMoveTick_ > kBounceTicks;
}

void MoveWithBounce::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(x_, y_);
    }
}

std::unique_ptr<Effect> MoveWithBounce::Clone() const {
    return std::make_unique<MoveWithBounce>(x_, y_, delay_, speed_, startSound_, arrivalSound_);
}
