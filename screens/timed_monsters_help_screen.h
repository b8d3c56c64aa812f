#pragma once

#include "screens/help_screen.h"
#include "screens/timed_monsters_help_table.h"

// The help page that opens the timed Monsters game: the tile waiting on the
// clock rises, and the game is over when it reaches the top.
//
// The climb, the stripes, the breathing and the bar's fade keep their own
// count of the tile's height, the clock's scale and the bar's alpha rather
// than reading them back from the pictures: a picture that failed to load
// reads as a blank record, and a wait on it would never end.
class TimedMonstersHelpScreen : public HelpScreen {
public:
    TimedMonstersHelpScreen();

    void Update() override;

    timed_monsters_help::PageState GetPageState() const { return pageState_; }
    timed_monsters_help::ClockDemoState GetClockDemoState() const { return clockDemo_; }
    int GetTileY() const { return tileY_; }
    float GetClockScale() const { return clockScale_; }
    int GetStripeIndex() const { return stripeIndex_; }

protected:
    void SetMachineState(int machine, int state) override;

private:
    void FadeInBar();
    void Climb();
    void RunStripes(int percentLeft);
    void Breathe(int percentLeft);
    void PutTileBack();

    timed_monsters_help::PageState pageState_ = timed_monsters_help::PageState::Start;
    timed_monsters_help::ClockDemoState clockDemo_ = timed_monsters_help::ClockDemoState::Off;
    int stripeIndex_ = 0;
    float stripeAccumulator_ = 0.0f;
    int breathing_ = 1;  // 1 while the clock swells, -1 while it shrinks
    int barAlpha_ = 0;
    int tileY_ = timed_monsters_help::kTileStartY;
    float clockScale_ = 1.0f;
};
