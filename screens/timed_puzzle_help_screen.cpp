#include "screens/timed_puzzle_help_screen.h"

using namespace timed_puzzle_help;

// Named like the untimed help: nothing tells the two apart by name.
TimedPuzzleHelpScreen::TimedPuzzleHelpScreen()
    : HelpScreen("PuzzleHelpScreen", "Data/Images/FondEllipse.png", kPictures, kGroupCount) {}

void TimedPuzzleHelpScreen::Update() {
    TickEffects();
    RunSteps<PageState>(kPageSteps, pageState_);
    if (clockDemo_ == ClockDemoState::Walking) {
        WalkHand();
    }
    RunSteps<ClockDemoState>(kClockSteps, clockDemo_);
}

// Segment k of the path in 40 ticks; the offsets are signed divisions that
// truncate toward zero, so the hand steps the same way in both directions.
void TimedPuzzleHelpScreen::WalkHand() {
    ++tickCounter_;
    const unsigned k = tickCounter_ / kTicksPerSegment;
    const int f = static_cast<int>(tickCounter_ % kTicksPerSegment);
    if (k < kPath.size() - 1) {
        const Point from = kPath[k];
        const Point to = kPath[k + 1];
        const int per = static_cast<int>(kTicksPerSegment);
        GetGroup(kHand)->SetPosition(from.x + (to.x - from.x) * f / per - kHandOffset.x,
                                     from.y + (to.y - from.y) * f / per - kHandOffset.y);
        return;
    }
    tickCounter_ = 0;
    clockDemo_ = ClockDemoState::GameOver;
}

void TimedPuzzleHelpScreen::SetMachineState(int machine, int state) {
    if (machine == kClockDemo) {
        clockDemo_ = static_cast<ClockDemoState>(state);
    }
}
