#include "engine/effects/move_to.h"

#include "engine/animatable.h"
#include "engine/safe_math.h"

MoveTo::MoveTo(int x, int y, int delay, int speed, std::string sound)
    : x_(x), y_(y), delay_(delay), speed_(speed), sound_(std::move(sound)) {}

void MoveTo::Start(Animatable* target) {
    BeginDelay(delay_);
    const Point from = target != nullptr ? target->GetPosition() : Point{x_, y_};
    path_ = MovePath::Between(from, {x_, y_});
    rate_ = path_.RateAt(speed_);
    Effect::Start(target);
}

void MoveTo::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (IsFinished()) {
        PlaySound(sound_);
    }
    if (target_ == nullptr) {
        return;
    }
    const double rate = rate_;
    target_->SetPosition(SafeTrunc(path_.start.x + path_.dx * rate * n * 0.01),
                         SafeTrunc(path_.start.y + path_.dy * rate * n * 0.01));
}

bool MoveTo::IsFinished() const {
    // In double from the single-precision rate.
    return frameCounter_ >= 0 && frameCounter_ * static_cast<double>(rate_) >= 100.0;
}

void MoveTo::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(x_, y_);
    }
}

std::unique_ptr<Effect> MoveTo::Clone() const {
    return std::make_unique<MoveTo>(x_, y_, delay_, speed_, sound_);
}
