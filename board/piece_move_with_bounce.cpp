/*
 * Moves a group along a straight line with eased speed, then swings it around the destination with
 * shrinking offsets. Start measures the route once, Update derives each position from the frame
 * number alone, and Finish sets the exact destination.
 */
#include "board/piece_move_with_bounce.h"

#include <algorithm>
#include <cmath>

#include "board/tile_group.h"
#include "engine/safe_math.h"
#include "engine/sound_manager.h"

namespace {

// An empty name means no sound, and without a sound manager the animation runs silently.
void PlayNamed(const std::string& name) {
    if (!name.empty() && g_SoundManager != nullptr) g_SoundManager->Play(name);
}

}  // namespace

PieceMoveWithBounce::PieceMoveWithBounce(int x, int y, int delay, int speed, std::string startSound,
                                         std::string arrivalSound)
    : speed_(speed == 0 ? 1 : speed),
      destination_{x, y},
      delay_(delay),
      startSound_(std::move(startSound)),
      arrivalSound_(std::move(arrivalSound)) {}

void PieceMoveWithBounce::Start(TileGroup* group) {
    if (delay_ != 0) frameCounter_ = -delay_;
    start_ = group != nullptr ? group->GetPosition() : Point{};
    const float dx = static_cast<float>(destination_.x - start_.x);
    const float dy = static_cast<float>(destination_.y - start_.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    // No distance to go: the move is over at once and only the bounce plays.
    percentPerFrame_ = length > 0.0f ? std::min(static_cast<float>(speed_) * 100.0f / length, 100.0f) : 100.0f;
    moveFrames_ = std::max(length / static_cast<float>(speed_), 1.0f);
    PieceAnimation::Start(group);
}

void PieceMoveWithBounce::Update() {
    if (target_ == nullptr || frameCounter_ < 0) return;
    TileGroup& group = *target_;
    const int frame = frameCounter_;
    if (frame == 1) PlayNamed(startSound_);
    // Two frames ahead of the arrival: frame 18 of a 20-frame move.
    if (frame == static_cast<int>(moveFrames_) - 2) PlayNamed(arrivalSound_);

    if (static_cast<float>(frame) * percentPerFrame_ < 100.0f) {
        // 3.141596, not pi to more places, as the tiles' own eased moves use.
        const double t = 1.0 - std::cos(frame * 3.141596 / moveFrames_);
        // t runs from 0 to 2, hence the factor 0.5. At frame 10 of 20 it is about 1, which is half
        // way.
        group.SetPosition(start_.x + SafeTrunc((destination_.x - start_.x) * t * 0.5),
                          start_.y + SafeTrunc((destination_.y - start_.y) * t * 0.5));
        // The bounce counts its frames from here.
        lastMoveFrame_ = frame;
        return;
    }
    // The bounce runs along the line of the move; r is a float quotient, so a
    // steep move gets a small, not a zero, slope.
    double gx = 0.0;
    double gy = 1.0;
    if (destination_.x != start_.x && destination_.y == start_.y) {
        gx = 1.0;
        gy = 0.0;
    } else if (destination_.x != start_.x) {
        const double r =
            static_cast<double>(destination_.x - start_.x) / static_cast<double>(destination_.y - start_.y);
        // gy / gx equals dy / dx, which keeps the offset on the line of travel. The branches above
        // handle a zero dx or dy, so neither division meets a zero.
        gx = std::sqrt(1.0 / (r * r + 1.0));
        gy = gx / r;
    }
    const int k = frame - lastMoveFrame_;
    // The swing repeats about every five frames while its size falls to 0 at k = 10. At k = 1 the
    // offset is about 4.3 pixels.
    const double a = (10 - k) * std::sin(k * 1.256) * 0.5;
    group.SetPosition(SafeTrunc(destination_.x + a * gx), SafeTrunc(destination_.y + a * gy));
}

bool PieceMoveWithBounce::IsFinished() const {
    // The glide must be complete and k past 10, so the bounce plays out before Tick stops the
    // animation.
    return frameCounter_ >= 0 && static_cast<float>(frameCounter_) * percentPerFrame_ >= 100.0f &&
           frameCounter_ - lastMoveFrame_ > 10;
}

void PieceMoveWithBounce::Finish() {
    if (target_ != nullptr) target_->SetPosition(destination_.x, destination_.y);
}

std::unique_ptr<PieceAnimation> PieceMoveWithBounce::Clone() const {
    return std::make_unique<PieceMoveWithBounce>(destination_.x, destination_.y, delay_, speed_, startSound_,
                                                 arrivalSound_);
}
