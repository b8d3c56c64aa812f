/*
 * Compares a frame's draws with those of the frame before and lists the screen boxes where the two
 * can differ. Next stores the new frame for the following call, then pairs equal commands by
 * walking both frames in sorted order. Draws without a partner, in either frame, add their boxes
 * to `rects`. When it answers false, `rects` may be empty or partly filled and does not describe
 * the change.
 */
#include "platform/frame_damage.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace platform {

namespace {

// The tuple refers to the fields of `c`, so `c` must outlive it. A field missing here would change
// without being noticed.
auto Fields(const DrawCommand& c) {
    return std::tie(c.texture, c.srcLeft, c.srcTop, c.srcRight, c.srcBottom, c.x, c.y, c.scaleX, c.scaleY, c.centreX,
                    c.centreY, c.rotation, c.argb);
}

// Positions of the commands sorted by their fields, equal ones in frame order.
std::vector<int> SortedPositions(const std::vector<DrawCommand>& frame) {
    std::vector<int> order(frame.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps twins in frame order. With equal draws at 2 and 5 in both frames, 2
    // pairs with 2 and 5 with 5; crossed pairs would look like a changed order.
    std::stable_sort(order.begin(), order.end(), [&frame](int a, int b) {
        return Fields(frame[static_cast<std::size_t>(a)]) < Fields(frame[static_cast<std::size_t>(b)]);
    });
    return order;
}

double AreaOf(const DamageRect& rect) {
    return static_cast<double>(rect.right - rect.left) * static_cast<double>(rect.bottom - rect.top);
}

}  // namespace

bool FrameDamage::Next(const std::vector<DrawCulling::Draw>& frame, const DrawCulling& culling,
                       std::vector<DamageRect>& rects) {
    std::vector<DrawCommand> now;
    std::vector<DamageRect> bounds;
    now.reserve(frame.size());
    bounds.reserve(frame.size());
    for (const DrawCulling::Draw& draw : frame) {
        now.push_back(draw.command);
        DamageRect rect;
        // A draw off the picture keeps an empty box, so boxes and commands share their positions;
        // `add` skips it later.
        if (!culling.BoundsOf(draw, rect.left, rect.top, rect.right, rect.bottom)) rect = DamageRect{};
        bounds.push_back(rect);
    }
    const bool hadLast = hasLast_;
    std::vector<DrawCommand> last = std::move(last_);
    std::vector<DamageRect> lastBounds = std::move(lastBounds_);
    // Stored before the first return, so the next call compares with this frame whatever the
    // answer is now.
    last_ = std::move(now);
    lastBounds_ = std::move(bounds);
    hasLast_ = true;
    rects.clear();
    if (!hadLast) return false;

    // Pairs each draw of this frame with an equal one of the last frame.
    const std::vector<int> before = SortedPositions(last);
    const std::vector<int> after = SortedPositions(last_);
    std::vector<int> matchOf(last_.size(), -1);
    std::vector<bool> lastMatched(last.size(), false);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        const auto a = Fields(last[static_cast<std::size_t>(before[i])]);
        const auto b = Fields(last_[static_cast<std::size_t>(after[j])]);
        // The smaller side has no equal left in the other list, so it stays unmatched and only its
        // index moves on.
        if (a < b) {
            ++i;
        } else if (b < a) {
            ++j;
        } else {
            matchOf[static_cast<std::size_t>(after[j])] = before[i];
            lastMatched[static_cast<std::size_t>(before[i])] = true;
            ++i;
            ++j;
        }
    }
    // The draws that stayed must keep their order.
    int previous = -1;
    for (const int match : matchOf) {
        if (match < 0) continue;
        // Matches 0, 2, 1 mean that two kept draws swapped depth: pixels where they overlap may
        // change though neither adds a box.
        if (match < previous) return false;
        previous = match;
    }
    double area = 0;
    const auto add = [&](const DamageRect& rect) {
        if (rect.IsEmpty()) return;
        // A sprite that moved a little damages two boxes that overlap: one
        // box holding both costs no more to draw again.
        for (DamageRect& other : rects) {
            const DamageRect both{std::min(rect.left, other.left), std::min(rect.top, other.top),
                                  std::max(rect.right, other.right), std::max(rect.bottom, other.bottom)};
            // Boxes of 10 by 10 at (0, 0) and (2, 0) join, as 12 * 10 = 120 is at most 200. At (0,
            // 0) and (8, 8) they stay apart, as 18 * 18 = 324 is more.
            if (other.Meets(rect) && AreaOf(both) <= AreaOf(rect) + AreaOf(other)) {
                // The other box is counted already, so only its growth is added.
                area += AreaOf(both) - AreaOf(other);
                other = both;
                return;
            }
        }
        area += AreaOf(rect);
        rects.push_back(rect);
    };
    for (std::size_t k = 0; k < last_.size(); ++k) {
        if (matchOf[k] < 0) add(lastBounds_[k]);
    }
    for (std::size_t k = 0; k < last.size(); ++k) {
        // Draws that went must have their old place drawn again; one that moved adds its new box
        // above and its old one here.
        if (!lastMatched[k]) add(lastBounds[k]);
    }
    // For a 1024 by 768 picture the boxes may sum to 393216 pixels, exactly half. Overlaps between
    // boxes count twice.
    return static_cast<int>(rects.size()) <= kMostRects &&
           area * 2 <= static_cast<double>(culling.GetWidth()) * static_cast<double>(culling.GetHeight());
}

}  // namespace platform
