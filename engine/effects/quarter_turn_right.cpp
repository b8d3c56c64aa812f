/*
 * Fixes the direction at +1; a clone needs only the duration.
 */
#include "engine/effects/quarter_turn_right.h"

QuarterTurnRight::QuarterTurnRight(int duration) : QuarterTurn(duration, 1) {}

std::unique_ptr<Effect> QuarterTurnRight::Clone() const {
    return std::make_unique<QuarterTurnRight>(GetDuration());
}
