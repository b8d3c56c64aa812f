/*
 * Reads the way once at the start and derives from it the pace by which the moves at a speed place
 * their target and end.
 */
#include "engine/effects/move_effect.h"

// The duration passed on is 0, since the length of the move is unknown until ReadStart; IsFinished
// goes by rate_ instead.
MoveEffect::MoveEffect(int x, int y, int delay, int speed, std::string sound)
    : TimedEffect(delay, 0, std::move(sound)), x_(x), y_(y), speed_(speed) {}

bool MoveEffect::IsFinished() const {
    return frameCounter_ >= 0 && HasCoveredTheWay(frameCounter_);
}

void MoveEffect::ReadStart(Animatable& target) {
    // The path comes first: the rate and the eased ticks are both worked out from its length.
    path_ = MovePath::Between(target.GetPosition(), {x_, y_});
    rate_ = path_.RateAt(speed_);
    easedTicks_ = path_.EasedTicksAt(speed_);
}

void MoveEffect::ApplyFinal(Animatable& target) {
    target.SetPosition(x_, y_);
}

void MoveEffect::MoveToEasedPosition(Animatable& target, int frame) const {
    const Point position = path_.EasedPosition(frame, easedTicks_);
    target.SetPosition(position.x, position.y);
}
