#pragma once

#include <vector>

#include "platform/draw_culling.h"

namespace platform {

struct DamageRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool Meets(const DamageRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Where a frame can differ from the one before: the boxes of the draws that
// came, went or changed. Everywhere else the same draws cover each pixel in
// the same order, so the last picture still holds there.
class FrameDamage {
public:
    // More boxes than this, or more than half the picture, and the frame is
    // better drawn whole.
    static constexpr int kMostRects = 160;

    // Takes this frame's draws. False when the whole picture must be drawn
    // again (no frame before, the draws that stayed changed order, or too
    // much changed); else the boxes that changed are in `rects`.
    bool Next(const std::vector<DrawCulling::Draw>& frame, const DrawCulling& culling, std::vector<DamageRect>& rects);
    // The next frame has none before it.
    void Forget() { hasLast_ = false; }

private:
    std::vector<DrawCommand> last_;
    std::vector<DamageRect> lastBounds_;
    bool hasLast_ = false;
};

}  // namespace platform
