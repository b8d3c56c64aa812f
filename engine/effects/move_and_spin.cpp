/*
 * Interpolates position and angle together from the values ReadStart takes, then sets both to
 * their exact ends.
 */
#include "engine/effects/move_and_spin.h"

#include <algorithm>

#include "engine/safe_math.h"

MoveAndSpin::MoveAndSpin(int x, int y, float spinDegrees, int delay, int duration)
    : TimedEffect(delay, duration), x_(x), y_(y), spinDegrees_(spinDegrees) {}

void MoveAndSpin::ReadStart(Animatable& target) {
    path_ = MovePath::Between(target.GetPosition(), {x_, y_});
    startAngle_ = target.GetAngle();
}

void MoveAndSpin::Apply(Animatable& target, int frame) {
    // A float rate: an integer one would leave a 15-tick step at 90 percent.
    const double rate = std::min(100.0f / static_cast<float>(SafeDivisor(GetDuration())), 100.0f);
    // Both coordinates are truncated from the full product, so they can stop a pixel short;
    // ApplyFinal lands on the destination itself.
    target.SetPosition(SafeTrunc(path_.start.x + frame * path_.dx * rate * 0.01),
                       SafeTrunc(path_.start.y + frame * path_.dy * rate * 0.01));
    // A spin of 90 over 20 ticks has turned 22.5 degrees at frame 5; from a start angle of 10 that
    // is -12.5 before RaiseAngleAboveZero.
    const double turned = frame * static_cast<double>(spinDegrees_) / SafeDivisor(GetDuration());
    target.SetAngle(RaiseAngleAboveZero(static_cast<float>(startAngle_ - turned)));
}

void MoveAndSpin::ApplyFinal(Animatable& target) {
    target.SetPosition(x_, y_);
    target.SetAngle(RaiseAngleAboveZero(startAngle_ - spinDegrees_));
}

std::unique_ptr<Effect> MoveAndSpin::Clone() const {
    return std::make_unique<MoveAndSpin>(x_, y_, spinDegrees_, GetDelay(), GetDuration());
}
