#include "screens/colour_cycle.h"

#include <algorithm>
#include <cstddef>

#include "engine/palette.h"
#include "engine/widgets/menu_tools.h"

namespace {

SpriteHandle FrameOf(const std::vector<SpriteHandle>& frames, int colour) {
    const int digit = g_ColourDigits[static_cast<std::size_t>(std::clamp(colour, 0, 7))];
    const std::size_t index = static_cast<std::size_t>(digit - 1);
    return digit >= 1 && index < frames.size() ? frames[index] : 0;
}

}  // namespace

ColourCycle::ColourCycle(int colourCount) : colourCount_(std::clamp(colourCount, 1, 7)) {}

void ColourCycle::Step(const std::vector<SpriteHandle>& frames) {
    const int next = colour_ + 1 > colourCount_ ? 1 : colour_ + 1;
    const int alpha = fadeCounter_ < 85 ? 0 : std::min(3 * fadeCounter_ - 255, 255);
    const SpriteHandle current = FrameOf(frames, colour_);
    const SpriteHandle coming = FrameOf(frames, next);
    if (g_ColourDigits[static_cast<std::size_t>(next)] > g_ColourDigits[static_cast<std::size_t>(colour_)]) {
        // The coming frame is drawn over the current one: it fades in.
        SetSpriteAlpha(coming, alpha);
    } else {
        // The current frame is on top: it fades out to uncover the coming one.
        // With one colour both are the same frame, which then blinks.
        SetSpriteAlpha(coming, 255);
        SetSpriteAlpha(current, 255 - alpha);
    }
    fadeCounter_ += 2;
    if (fadeCounter_ >= 256) {
        SetSpriteAlpha(current, 0);
        fadeCounter_ = 0;
        colour_ = next;
    }
}
