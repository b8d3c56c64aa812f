#pragma once

#include "screens/help_screen.h"
#include "screens/puzzle_help_table.h"

// The help page of the untimed Puzzle game (shown in the timed game too when
// the player asks for help): four pages and their looping demonstrations.
class PuzzleHelpScreen : public HelpScreen {
public:
    PuzzleHelpScreen();

    void Update() override;

    puzzle_help::PageState GetPageState() const { return pageState_; }
    puzzle_help::ClickDemoState GetClickDemoState() const { return clickDemo_; }
    puzzle_help::TurnDemoState GetTurnDemoState() const { return turnDemo_; }
    puzzle_help::WinDemoState GetWinDemoState() const { return winDemo_; }
    puzzle_help::WhiteDemoState GetWhiteDemoState() const { return whiteDemo_; }

protected:
    void SetMachineState(int machine, int state) override;

private:
    puzzle_help::PageState pageState_ = puzzle_help::PageState::Start;
    puzzle_help::ClickDemoState clickDemo_ = puzzle_help::ClickDemoState::Off;
    puzzle_help::TurnDemoState turnDemo_ = puzzle_help::TurnDemoState::Off;
    puzzle_help::WinDemoState winDemo_ = puzzle_help::WinDemoState::Off;
    puzzle_help::WhiteDemoState whiteDemo_ = puzzle_help::WhiteDemoState::Off;
};
