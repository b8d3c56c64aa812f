#pragma once

#include <vector>

#include "platform/render_backend.h"

namespace platform {

// Decides, frame by frame, which leading draws of the frame are composed
// into one picture and drawn from it. The back of a frame often stays as it
// was for many frames (the screen under the score panel, which does not run
// while the panel is open; a game's backdrop and frame): the draws that have
// been the same for three frames running are composed once, and their
// picture serves as long as the frame still begins with them.
class StillBackdrop {
public:
    struct Plan {
        int composed = 0;  // leading draws already in the picture
        int compose = 0;   // the picture must hold this many (>= composed); 0: no picture
    };

    // The frame's draws, back to front.
    Plan Next(const std::vector<DrawCommand>& frame);
    // The picture is gone (lost with the device, or not worth keeping).
    void Drop() { composed_.clear(); }
    int GetComposed() const { return static_cast<int>(composed_.size()); }

private:
    std::vector<DrawCommand> composed_;
    std::vector<DrawCommand> last_;
    int lastCommon_ = 0;  // how many leading draws the last frame shared with the one before
};

}  // namespace platform
