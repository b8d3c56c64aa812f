/*
 * Plays the Stacks help by running four step tables, each with its own state; the intro comes
 * first, so a demo it starts can act in the same tick.
 */
#include "screens/stacks_help_screen.h"

using namespace stacks_help;

StacksHelpScreen::StacksHelpScreen()
    : HelpScreen("StacksHelpScreen", "Data/Images/FondEllipse.png", kPictures, kGroupCount) {
    Do(kSetUp);
}

void StacksHelpScreen::Update() {
    TickEffects();
    RunSteps<IntroState>(kIntroSteps, introState_);
    RunSteps<SpaceDemoState>(kSpaceSteps, spaceDemo_);
    RunSteps<ArrowDemoState>(kArrowSteps, arrowDemo_);
    RunSteps<WellDemoState>(kWellSteps, wellDemo_);
}

void StacksHelpScreen::SetMachineState(int machine, int state) {
    switch (machine) {
    case kSpaceDemo:
        // The number must belong to this machine's own enum, since the cast checks nothing.
        spaceDemo_ = static_cast<SpaceDemoState>(state);
        break;
    case kArrowDemo:
        arrowDemo_ = static_cast<ArrowDemoState>(state);
        break;
    case kWellDemo:
        wellDemo_ = static_cast<WellDemoState>(state);
        break;
    default:
        break;
    }
}
