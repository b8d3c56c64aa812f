#pragma once

#include "screens/help_screen.h"
#include "screens/stacks_help_table.h"

// The help page of the Stacks game: the keys that turn and move a falling
// tile, and a small well in which tiles land and link.
class StacksHelpScreen : public HelpScreen {
public:
    StacksHelpScreen();

    void Update() override;

    stacks_help::IntroState GetIntroState() const { return introState_; }
    stacks_help::SpaceDemoState GetSpaceDemoState() const { return spaceDemo_; }
    stacks_help::ArrowDemoState GetArrowDemoState() const { return arrowDemo_; }
    stacks_help::WellDemoState GetWellDemoState() const { return wellDemo_; }

protected:
    void SetMachineState(int machine, int state) override;

private:
    stacks_help::IntroState introState_ = stacks_help::IntroState::Start;
    stacks_help::SpaceDemoState spaceDemo_ = stacks_help::SpaceDemoState::Off;
    stacks_help::ArrowDemoState arrowDemo_ = stacks_help::ArrowDemoState::Off;
    stacks_help::WellDemoState wellDemo_ = stacks_help::WellDemoState::Off;
};
