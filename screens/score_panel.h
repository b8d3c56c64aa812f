#pragma once

#include <memory>
#include <vector>

#include "engine/sprite_group.h"
#include "engine/sprite_record.h"
#include "screens/colour_cycle.h"

// The animated score of the three game screens: seven colour badges that
// drop in, then cycle through the level's colours, and a number of digit
// pictures that runs up towards the points the screen adds. At the end of a
// won level the screen moves it to the middle and shows "Final score" above
// it. The owning screen updates it once per tick.
class ScorePanel {
public:
    // (x, y) is the badges' resting top-left; wide puts the final layout 100
    // pixels further right (the Puzzle screen's).
    ScorePanel(int colourCount, int x, int y, bool wide);
    ~ScorePanel();
    ScorePanel(const ScorePanel&) = delete;
    ScorePanel& operator=(const ScorePanel&) = delete;

    void Add(int points);
    void StartBadgeCycling() { cycling_ = true; }
    // The number shown, which the screens report as their score.
    int GetValue() const { return displayedValue_; }
    int GetTarget() const { return targetValue_; }
    bool IsCounting() const { return displayedValue_ != targetValue_; }
    void SetThrobWhileCounting(bool throb) { throbWhileCounting_ = throb; }
    // An effect of the badges or of the digits is running (not the counting).
    bool IsBusy() const;
    void Update();
    // Badges and digits bounce to the middle of the screen.
    void MoveToFinalLayout();
    // "Final score" zooms in above the badges, which throb.
    void ShowFinalScore();

    // Read-only views for tests.
    const std::vector<SpriteHandle>& GetBadges() const { return badges_; }
    const std::vector<SpriteHandle>& GetDigitSprites() const { return digitSprites_; }
    SpriteHandle GetFinalSprite() const { return finalSprite_; }
    SpriteGroup* GetBadgeGroup() const { return badgeGroup_.get(); }
    SpriteGroup* GetDigitGroup() const { return digitGroup_.get(); }
    int GetDigitOpacity() const { return digitOpacity_; }
    int GetCurrentColour() const { return cycle_.GetColour(); }
    Point GetPanelPosition() const { return {panelX_, panelY_}; }

private:
    void GrowPlaces(int places);
    void RebuildDigitGroup();

    int displayedValue_ = 0;
    int targetValue_ = 0;
    std::unique_ptr<SpriteGroup> badgeGroup_;
    std::vector<SpriteHandle> badges_;
    std::unique_ptr<SpriteGroup> digitGroup_;
    std::vector<SpriteHandle> digitSprites_;
    int digitOpacity_ = 0;
    ColourCycle cycle_;
    bool cycling_ = false;
    int panelX_;
    int panelY_;
    std::unique_ptr<SpriteGroup> finalGroup_;
    SpriteHandle finalSprite_ = 0;
    bool wide_;
    bool throbWhileCounting_ = true;
};
