#pragma once

#include <vector>

#include "engine/sprite_record.h"

// The slow cross-fade of a panel's seven colour versions (badges, bar
// backgrounds, labels) through the level's play colours. Entry d - 1 of the
// frames is the version of image digit d, and the frames are drawn in that
// order, so a colour is shown by frame g_ColourDigits[colour] - 1. Each
// colour stands for 128 steps; the next one fades in (or the current one out,
// whichever is drawn on top) during the middle third.
class ColourCycle {
public:
    // A count outside 1 to 7 is brought into it.
    explicit ColourCycle(int colourCount);

    // One tick of the cross-fade. Missing frames (handle 0) are skipped.
    void Step(const std::vector<SpriteHandle>& frames);

    int GetColour() const { return colour_; }
    int GetFadeCounter() const { return fadeCounter_; }

private:
    int colourCount_;
    int colour_ = 1;
    int fadeCounter_ = 0;
};
