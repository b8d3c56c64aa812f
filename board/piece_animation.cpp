/*
 * Drives an animation one frame per tick and stops it when the subclass reports the end.
 */
#include "board/piece_animation.h"

void PieceAnimation::Start(TileGroup* group) {
    target_ = group;
    Reset();
    // Reset lowers the flag, so it is raised last.
    running_ = true;
}

void PieceAnimation::Reset() {
    running_ = false;
    // A pending delay (a negative counter) is kept.
    if (frameCounter_ > 0) frameCounter_ = 0;
}

void PieceAnimation::Stop() {
    Finish();
    running_ = false;
    Reset();
}

void PieceAnimation::Tick() {
    if (!running_) {
        return;
    }
    // Counting comes first, so an undelayed start shows frame 1.
    ++frameCounter_;
    Update();
    if (IsFinished()) Stop();
}
