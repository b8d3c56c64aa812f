#pragma once

#include "screens/help_screen.h"
#include "screens/timed_puzzle_help_table.h"

// The help page that opens the timed Puzzle game: the Puzzle rules against
// the clock, with the hand walking the border to the stopwatch.
class TimedPuzzleHelpScreen : public HelpScreen {
public:
    TimedPuzzleHelpScreen();

    void Update() override;

    timed_puzzle_help::PageState GetPageState() const { return pageState_; }
    timed_puzzle_help::ClockDemoState GetClockDemoState() const { return clockDemo_; }
    unsigned GetTickCounter() const { return tickCounter_; }

protected:
    void SetMachineState(int machine, int state) override;

private:
    void WalkHand();

    timed_puzzle_help::PageState pageState_ = timed_puzzle_help::PageState::Start;
    timed_puzzle_help::ClockDemoState clockDemo_ = timed_puzzle_help::ClockDemoState::Off;
    unsigned tickCounter_ = 0;
};
