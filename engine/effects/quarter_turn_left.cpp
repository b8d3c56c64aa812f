/*
 * Fixes the direction at -1; a clone needs only the duration.
 */
#include "engine/effects/quarter_turn_left.h"

QuarterTurnLeft::QuarterTurnLeft(int duration) : QuarterTurn(duration, -1) {}

std::unique_ptr<Effect> QuarterTurnLeft::Clone() const {
    return std::make_unique<QuarterTurnLeft>(GetDuration());
}
