#pragma once

#include <memory>
#include <vector>

#include "engine/sprite_group.h"
#include "engine/sprite_record.h"
#include "screens/colour_cycle.h"

// The label beside the objective counter ("Lines left" in Stacks, "Monsters
// left" in Monsters): seven colour versions of one picture, faded in once,
// then cross-faded from colour to colour through the level's play colours.
class LeftCounter {
public:
    LeftCounter(int colourCount, bool monsters);
    ~LeftCounter();
    LeftCounter(const LeftCounter&) = delete;
    LeftCounter& operator=(const LeftCounter&) = delete;

    void StartFadeIn() { fadingIn_ = true; }
    void StartCycling() { cycling_ = true; }
    // The label has not yet fully faded in (also before StartFadeIn). Answered
    // from the counter's own fade, so a picture that did not load, or no
    // renderer at all, cannot keep a screen's intro waiting.
    bool IsFadingIn() const { return fadeAlpha_ < 255; }
    // A short throb after every line or destroyed monster.
    void Throb();
    void Update();

    // Read-only views for tests.
    const std::vector<SpriteHandle>& GetFrames() const { return frames_; }
    SpriteGroup* GetGroup() const { return group_.get(); }
    int GetCycleColour() const { return cycle_.GetColour(); }

private:
    int shownColour_ = 1;
    std::unique_ptr<SpriteGroup> group_;
    std::vector<SpriteHandle> frames_;
    ColourCycle cycle_;
    bool cycling_ = false;
    bool fadingIn_ = false;
    int fadeAlpha_ = 0;
};
