/*
 * Finds how many leading draws stayed equal over three frames by comparing neighbouring frames and
 * remembering the previous count.
 */
#include "platform/still_backdrop.h"

#include <algorithm>

#include "platform/draw_culling.h"

namespace platform {

namespace {

int CommonLength(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
    const auto [end, unused] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<int>(end - a.begin());
}

}  // namespace

StillBackdrop::Plan StillBackdrop::Next(const std::vector<DrawCommand>& frame) {
    const int common = CommonLength(frame, last_);
    // If 5 leading draws match the last frame and that one shared 3 with its predecessor, 3 are
    // still.
    const int still = std::min(common, lastCommon_);
    // One changed draw drops the whole picture.
    if (CommonLength(composed_, frame) < static_cast<int>(composed_.size())) {
        composed_.clear();
    }
    Plan plan;
    plan.composed = static_cast<int>(composed_.size());
    plan.compose = std::max(plan.composed, still);
    composed_.assign(frame.begin(), frame.begin() + plan.compose);
    last_ = frame;
    lastCommon_ = common;
    return plan;
}

}  // namespace platform
