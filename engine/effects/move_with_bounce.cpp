/*
 * Runs two phases off one frame counter: the eased move until the way is covered, then a swing
 * about the destination. lastMoveTick_ marks the border between them, and the swing, the arrival
 * sound and the end are all timed from it.
 */
#include "engine/effects/move_with_bounce.h"

#include <cmath>

#include "engine/safe_math.h"

namespace {

constexpr int kBounceTicks = 10;

}  // namespace

MoveWithBounce::MoveWithBounce(int x, int y, int delay, int speed, std::string startSound, std::string arrivalSound)
    : MoveEffect(x, y, delay, speed, std::move(startSound)), arrivalSound_(std::move(arrivalSound)) {}

void MoveWithBounce::Start(Animatable* target) {
    lastMoveTick_ = 0;  // a restart moves again from the beginning
    MoveEffect::Start(target);
}

void MoveWithBounce::Update() {
    MoveEffect::Update();
    // The tick stops advancing once the way is covered. At rate 2 it stays at 49, because frame 50
    // reaches 100 percent.
    if (frameCounter_ >= 0 && !HasCoveredTheWay(frameCounter_)) {
        lastMoveTick_ = frameCounter_;
    }
}

bool MoveWithBounce::IsFinished() const {
    // With a last move tick of 49 the effect ends at frame 60, the first more than ten ticks
    // later.
    return MoveEffect::IsFinished() && frameCounter_ - lastMoveTick_ > kBounceTicks;
}

void MoveWithBounce::PlaySounds(int frame) {
    TimedEffect::PlaySounds(frame);
    // The arrival sound comes on the second tick of the bounce.
    if (frame == lastMoveTick_ + 2) {
        PlaySound(arrivalSound_);
    }
}

void MoveWithBounce::Apply(Animatable& target, int frame) {
    if (!HasCoveredTheWay(frame)) {
        MoveToEasedPosition(target, frame);
        return;
    }
    // k counts up from the last move tick while h counts down to 0 at the tenth, which damps the
    // swing. At k = 1, h is 9 and the offset about 8.6, halved below.
    const int k = frame - lastMoveTick_;
    const int h = lastMoveTick_ + kBounceTicks - frame;
    const float offset = static_cast<float>(h * std::sin(k * 1.256));
    float fx = 1.0f;
    float fy = 0.0f;
    // Vertical and horizontal ways are set apart because the ratio m would be 0 or divide by zero.
    if (path_.dx == 0.0) {
        fx = 0.0f;
        fy = 1.0f;
    } else if (path_.dy != 0.0) {
        const float m = static_cast<float>(path_.dx) / static_cast<float>(path_.dy);
        fx = std::sqrt(1.0f / (m * m + 1.0f));
        fy = fx / m;
    }
    target.SetPosition(SafeTrunc(fx * offset * 0.5 + x_), SafeTrunc(offset * fy * 0.5 + y_));
}

std::unique_ptr<Effect> MoveWithBounce::Clone() const {
    return std::make_unique<MoveWithBounce>(x_, y_, GetDelay(), speed_, GetSound(), arrivalSound_);
}
