/*
 * Runs the page script and four looping demonstrations as separate state machines, each advanced
 * through its own step table once per tick.
 */
#include "screens/puzzle_help_screen.h"

using namespace puzzle_help;

// No background of its own: the game screen shows through until the four
// pages cover it.
PuzzleHelpScreen::PuzzleHelpScreen() : HelpScreen("PuzzleHelpScreen", nullptr, kPictures, kGroupCount) {
    // The star pictures are opaque, so without this they would show before their demonstrations
    // begin.
    Do(kSetUp);
}

void PuzzleHelpScreen::Update() {
    TickEffects();
    RunSteps<PageState>(kPageSteps, pageState_);
    // No demonstration table has a row for Off, so each waits until the page script starts it.
    RunSteps<ClickDemoState>(kClickDemoSteps, clickDemo_);
    RunSteps<TurnDemoState>(kTurnDemoSteps, turnDemo_);
    RunSteps<WinDemoState>(kWinDemoSteps, winDemo_);
    RunSteps<WhiteDemoState>(kWhiteDemoSteps, whiteDemo_);
}

// The cast is unchecked, so state must come from that machine's own enum: 1 is CursorToPawn for
// kClickDemo but Reset for kTurnDemo.
void PuzzleHelpScreen::SetMachineState(int machine, int state) {
    switch (machine) {
    case kClickDemo:
        clickDemo_ = static_cast<ClickDemoState>(state);
        break;
    case kTurnDemo:
        turnDemo_ = static_cast<TurnDemoState>(state);
        break;
    case kWinDemo:
        winDemo_ = static_cast<WinDemoState>(state);
        break;
    case kWhiteDemo:
        whiteDemo_ = static_cast<WhiteDemoState>(state);
        break;
    default:
        break;
    }
}
