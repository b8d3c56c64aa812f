/*
 * Pairs the draws of a frame with equal draws of the frame before by sorting the positions of both
 * lists and walking them side by side. Next compares against last_ and then stores the new frame
 * there, so it has to see the frames in order. The commands are never reordered themselves; only
 * lists of indices are.
 */
#include "platform/still_draws.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace platform {

namespace {

auto Fields(const DrawCommand& c) {
    return std::tie(c.texture, c.srcLeft, c.srcTop, c.srcRight, c.srcBottom, c.x, c.y, c.scaleX, c.scaleY, c.centreX,
                    c.centreY, c.rotation, c.argb);
}

// Positions of the commands sorted by their fields.
std::vector<int> SortedPositions(const std::vector<DrawCommand>& frame) {
    std::vector<int> order(frame.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal draws stay in drawing order and duplicates pair first with first: after A,
    // B, A (A sorting before B), a frame A, A, A gives 0, 2, kNew.
    std::stable_sort(order.begin(), order.end(), [&frame](int a, int b) {
        return Fields(frame[static_cast<std::size_t>(a)]) < Fields(frame[static_cast<std::size_t>(b)]);
    });
    return order;
}

}  // namespace

std::vector<int> StillDraws::Next(const std::vector<DrawCommand>& frame) {
    std::vector<int> still(frame.size(), kNew);
    if (hasLast_) {
        // Each draw pairs with an equal one of the last frame, at most one
        // each, as two sorted lists meet.
        const std::vector<int> before = SortedPositions(last_);
        const std::vector<int> after = SortedPositions(frame);
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < before.size() && j < after.size()) {
            const auto a = Fields(last_[static_cast<std::size_t>(before[i])]);
            const auto b = Fields(frame[static_cast<std::size_t>(after[j])]);
            if (a < b) {
                ++i;
            } else if (b < a) {
                ++j;
            } else {
                still[static_cast<std::size_t>(after[j])] = before[i];
                ++i;
                ++j;
            }
        }
    }
    last_ = frame;
    hasLast_ = true;
    return still;
}

}  // namespace platform
