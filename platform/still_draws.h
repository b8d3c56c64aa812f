#pragma once

#include <vector>

#include "platform/render_backend.h"

namespace platform {

// Tells, frame by frame, which of a frame's draws the frame before made too,
// the very same: those that stand still while others move.
class StillDraws {
public:
    // One flag per draw of `frame`, back to front; all false for the first
    // frame after Forget.
    std::vector<bool> Next(const std::vector<DrawCommand>& frame);
    void Forget() { hasLast_ = false; }

private:
    std::vector<DrawCommand> last_;
    bool hasLast_ = false;
};

}  // namespace platform
