#pragma once

#include "screens/help_screen.h"
#include "screens/monsters_help_table.h"

// The help page of the untimed Monsters game (shown in the timed game too
// when the player asks for help): four pages and their looping
// demonstrations.
class MonstersHelpScreen : public HelpScreen {
public:
    MonstersHelpScreen();

    void Update() override;

    monsters_help::PageState GetPageState() const { return pageState_; }
    monsters_help::TurnAndDragState GetTurnAndDragState() const { return turnAndDrag_; }
    monsters_help::MonsterDemoState GetMonsterDemoState() const { return monsterDemo_; }
    monsters_help::TrayDemoState GetTrayDemoState() const { return trayDemo_; }
    monsters_help::TileDemoState GetTileDemoState() const { return tileDemo_; }

protected:
    void SetMachineState(int machine, int state) override;

private:
    monsters_help::PageState pageState_ = monsters_help::PageState::Start;
    monsters_help::TurnAndDragState turnAndDrag_ = monsters_help::TurnAndDragState::Off;
    monsters_help::MonsterDemoState monsterDemo_ = monsters_help::MonsterDemoState::Off;
    monsters_help::TrayDemoState trayDemo_ = monsters_help::TrayDemoState::Off;
    monsters_help::TileDemoState tileDemo_ = monsters_help::TileDemoState::Off;
};
