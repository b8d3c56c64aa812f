#pragma once

#include <vector>

#include "platform/render_backend.h"

namespace platform {

// Tells, frame by frame, which of a frame's draws the frame before made too,
// the very same: those that stand still while others move.
class StillDraws {
public:
    static constexpr int kNew = -1;

    // For each draw of `frame`, back to front, the position in the frame
    // before of the equal draw it pairs with (each pairs at most once), or
    // kNew; all kNew for the first frame after Forget.
    std::vector<int> Next(const std::vector<DrawCommand>& frame);
    void Forget() { hasLast_ = false; }

private:
    std::vector<DrawCommand> last_;
    bool hasLast_ = false;
};

}  // namespace platform
