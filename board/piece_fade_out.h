#pragma once

#include "board/piece_animation.h"

// A monster fading away after a delay; it only ever lowers the opacity.
class PieceFadeOut : public PieceAnimation {
public:
    PieceFadeOut(int delay, int duration);

    void Start(TileGroup* group) override;
    void Finish() override;
    void Update() override;
    bool IsFinished() const override { return frameCounter_ >= 0 && frameCounter_ >= duration_; }
    std::unique_ptr<PieceAnimation> Clone() const override;

private:
    int duration_;
    int delay_;
};
