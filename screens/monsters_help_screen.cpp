/*
 * Plays the help page from constant step tables: each Update ticks the effects once, then runs the
 * page machine before the four demonstrations, which stay Off until a page step starts them.
 */
#include "screens/monsters_help_screen.h"

using namespace monsters_help;

MonstersHelpScreen::MonstersHelpScreen()
    : HelpScreen("MonstersHelpScreen", "Data/Images/FondEllipse.png", kPictures, kGroupCount) {}

void MonstersHelpScreen::Update() {
    TickEffects();
    RunSteps<PageState>(kPageSteps, pageState_);
    RunSteps<TurnAndDragState>(kTurnAndDragSteps, turnAndDrag_);
    RunSteps<MonsterDemoState>(kMonsterSteps, monsterDemo_);
    RunSteps<TrayDemoState>(kTraySteps, trayDemo_);
    RunSteps<TileDemoState>(kTileSteps, tileDemo_);
}

// The state comes as a plain int because each machine has its own enum; an unknown machine number
// changes nothing.
void MonstersHelpScreen::SetMachineState(int machine, int state) {
    switch (machine) {
    case kTurnAndDragDemo:
        turnAndDrag_ = static_cast<TurnAndDragState>(state);
        break;
    case kMonsterDemo:
        monsterDemo_ = static_cast<MonsterDemoState>(state);
        break;
    case kTrayDemo:
        trayDemo_ = static_cast<TrayDemoState>(state);
        break;
    case kTileDemo:
        tileDemo_ = static_cast<TileDemoState>(state);
        break;
    default:
        break;
    }
}
