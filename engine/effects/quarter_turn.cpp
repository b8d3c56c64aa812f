/*
 * Turns the target from the angle read at the start, with the direction as the sign of the turn.
 */
#include "engine/effects/quarter_turn.h"

#include "engine/safe_math.h"

QuarterTurn::QuarterTurn(int duration, int direction) : TimedEffect(0, duration), direction_(direction) {}

void QuarterTurn::ReadStart(Animatable& target) {
    startAngle_ = target.GetAngle();
}

void QuarterTurn::Apply(Animatable& target, int frame) {
    // Stored in single precision: tiles read their sides back from the angle.
    const double turned = frame * 90.0 / SafeDivisor(GetDuration());
    // With direction -1 over 10 ticks, frame 5 is 45 degrees below the start angle.
    target.SetAngle(RaiseAngleAboveZero(static_cast<float>(startAngle_ + direction_ * turned)));
}

void QuarterTurn::ApplyFinal(Animatable& target) {
    // Worked out from the start angle, not the last tick, so the end is a full 90 degrees.
    target.SetAngle(RaiseAngleAboveZero(startAngle_ + static_cast<float>(direction_) * 90.0f));
}
