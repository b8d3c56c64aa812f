#pragma once

#include "engine/effects/quarter_turn.h"

// -90 degrees: a tile turns clockwise on screen. The final angle is brought
// back into 0..360 when it falls below 0.
class QuarterTurnLeft : public QuarterTurn {
public:
    explicit QuarterTurnLeft(int duration);
    std::unique_ptr<Effect> Clone() const override;
};
