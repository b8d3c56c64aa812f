/*
 * Turns a group by 90 degrees in equal steps, measured from the angle it had at the start.
 */
#include "board/piece_quarter_turn_left.h"

#include "board/tile_group.h"
#include "engine/safe_math.h"

PieceQuarterTurnLeft::PieceQuarterTurnLeft(int duration) : duration_(duration) {}

void PieceQuarterTurnLeft::Start(TileGroup* group) {
    startAngle_ = group != nullptr ? group->GetAngle() : 0.0f;
    PieceAnimation::Start(group);
}

void PieceQuarterTurnLeft::Update() {
    if (target_ == nullptr) return;
    // Computed from the stored start angle, so rounding does not build up. With a duration of 10,
    // frame 4 is 36 degrees below the start.
    const float angle =
        startAngle_ - static_cast<float>(frameCounter_) * 90.0f / static_cast<float>(SafeDivisor(duration_));
    target_->SetAngle(RaiseAngleAboveZero(angle));
}

void PieceQuarterTurnLeft::Finish() {
    if (target_ == nullptr) return;
    // Independent of the last frame shown, so stopping early also completes the turn.
    target_->SetAngle(RaiseAngleAboveZero(startAngle_ - 90.0f));
}

std::unique_ptr<PieceAnimation> PieceQuarterTurnLeft::Clone() const {
    return std::make_unique<PieceQuarterTurnLeft>(duration_);
}
