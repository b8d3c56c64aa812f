/*
 * Lowers a group's alpha to 0 in proportion to the frames elapsed, once the delay has run out.
 */
#include "board/piece_fade_out.h"

#include <algorithm>

#include "board/tile_group.h"
#include "engine/safe_math.h"

PieceFadeOut::PieceFadeOut(int delay, int duration) : duration_(duration), delay_(delay) {}

void PieceFadeOut::Start(TileGroup* group) {
    // Set before the base Start, whose Reset keeps a negative counter: a delay of 3 starts at -3.
    if (delay_ != 0) frameCounter_ = -delay_;
    PieceAnimation::Start(group);
}

void PieceFadeOut::Update() {
    if (target_ == nullptr || frameCounter_ < 0) return;
    // With a duration of 20, frame 5 gives 15 * 100 / 20 = 75 percent.
    const unsigned left = static_cast<unsigned>(duration_ - frameCounter_) * 100u / SafeDivisor(duration_);
    const int percent = static_cast<int>(std::min(left, 100u));
    if (percent < target_->GetAlpha()) target_->SetAlpha(percent);
}

void PieceFadeOut::Finish() {
    if (target_ != nullptr) target_->SetAlpha(0);
}

std::unique_ptr<PieceAnimation> PieceFadeOut::Clone() const {
    return std::make_unique<PieceFadeOut>(delay_, duration_);
}
