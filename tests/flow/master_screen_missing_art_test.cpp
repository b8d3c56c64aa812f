// Without its pictures and sounds (no Data folder) the menu and the player
// choice still run through their whole scripts: every missing file is a
// sprite or sound that is not there, nothing worse.

#include <gtest/gtest.h>

#include <memory>

#include "flow/choose_player_screen.h"
#include "flow/master_screen.h"
#include "player/player.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

namespace {

// Walks one path through both screens with empty sprites: enter a name, let the intro and main
// page run, open Stacks and press Play. The clicks use the same places as with art, so the areas
// they hit cannot depend on picture sizes. Loops are capped, so a script that waits for a missing
// picture fails instead of hanging.
TEST(MasterScreenMissingArtTest, TheMenuAndTheChoiceRunWithoutAnyPicture) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    HeadlessEngine engine;
    Roster roster;
    {
        ChoosePlayerScreen choice(roster);
        for (int tick = 0; tick < 100; ++tick) {
            choice.Update();
        }
        choice.OnMouseMove(0, 300, 300);
        choice.OnLButtonUp(0, 300, 300);
        choice.OnMouseMove(0, 500, 640);
        choice.OnLButtonUp(0, 500, 640);
        for (int tick = 0; tick < 200 && !choice.IsDone(); ++tick) {
            choice.Update();
        }
        EXPECT_TRUE(choice.IsDone());
    }
    // The choice works on the caller's roster, so the new player is still there after the screen
    // has gone.
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(roster[0]->GetName(), "a");

    MasterScreen menu(roster[0].get(), MenuPage::Main, true);
    int quits = 0;
    menu.SetQuitAction([&] { ++quits; });
    for (int tick = 0; tick < 2000 && menu.GetState() != MasterScreen::MenuState::Interactive; ++tick) {
        menu.Update();
    }
    ASSERT_EQ(menu.GetState(), MasterScreen::MenuState::Interactive);
    menu.OnMouseMove(0, 500, 400);
    menu.OnLButtonUp(0, 500, 400);
    EXPECT_EQ(menu.GetPage(), MenuPage::Stacks);
    // The click has put the menu back into building a page, so this wait starts anew.
    for (int tick = 0; tick < 2000 && menu.GetState() != MasterScreen::MenuState::Interactive; ++tick) {
        menu.Update();
    }
    menu.OnMouseMove(0, 800, 720);
    menu.OnLButtonUp(0, 800, 720);
    for (int tick = 0; tick < 200 && menu.GetPendingCommand().empty(); ++tick) {
        menu.Update();
    }
    EXPECT_EQ(menu.GetPendingCommand(), "PlayStacks");
    menu.FadeOutMenu();
    // Play lies where Quit lies on the main page; the click must not have reached Quit.
    EXPECT_EQ(quits, 0);
}

}  // namespace
