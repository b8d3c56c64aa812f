#pragma once

#include "board/piece_animation.h"

// A monster's quarter turn to the left, about the group's centre.
class PieceQuarterTurnLeft : public PieceAnimation {
public:
    explicit PieceQuarterTurnLeft(int duration);

    void Start(TileGroup* group) override;
    void Finish() override;
    void Update() override;
    bool IsFinished() const override { return frameCounter_ >= duration_; }
    std::unique_ptr<PieceAnimation> Clone() const override;

private:
    int duration_;
    float startAngle_ = 0.0f;
};
