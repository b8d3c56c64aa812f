#pragma once

#include "engine/effects/quarter_turn.h"

// +90 degrees. The final angle is never reduced: 300 ends at 390.
class QuarterTurnRight : public QuarterTurn {
public:
    explicit QuarterTurnRight(int duration);
    std::unique_ptr<Effect> Clone() const override;
};
