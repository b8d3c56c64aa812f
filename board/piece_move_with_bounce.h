#pragma once

#include <string>

#include "board/piece_animation.h"
#include "engine/geometry.h"

// A monster gliding to a top-left position on an eased curve and bouncing
// there for ten frames, with a sound as it sets off and one just before it
// arrives.
class PieceMoveWithBounce : public PieceAnimation {
public:
    PieceMoveWithBounce(int x, int y, int delay, int speed, std::string startSound = {}, std::string arrivalSound = {});

    void Start(TileGroup* group) override;
    void Finish() override;
    void Update() override;
    bool IsFinished() const override;
    std::unique_ptr<PieceAnimation> Clone() const override;

private:
    int speed_;
    float percentPerFrame_ = 20.0f;
    Point destination_{};
    Point start_{};
    int delay_;
    int lastMoveFrame_ = 0;
    float moveFrames_ = 1.0f;
    std::string startSound_;
    std::string arrivalSound_;
};
