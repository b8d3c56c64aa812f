#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "tests/support/game_test_fixture.h"

namespace {

using Journal = std::vector<std::string>;

TEST_F(GameTest, ClosingSavesTheRosterFirstThenDeletesTheScreensBeforeTheirRecordsAndPlayers) {
    StartWithPlayer(PlayerMode::Puzzle, 3);
    Play("PlayPuzzle");
    stage.Get("PuzzleScreen").SetCommand("Menu");
    game->Update();
    stage.Take();
    // A card seen in this level, and the level's progress that is lost.
    Current().SetTutoFlag(TutoFlag::TutoPuzzleFirst, false);
    game.reset();
    // The screen could still read its player and its record as it went.
    EXPECT_EQ(stage.Take(), (Journal{"~PopUp", "~PuzzleScreen level=3 player=Ann"}));
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0]->GetTutoFlag(TutoFlag::TutoPuzzleFirst));
    EXPECT_EQ(saved[0]->GetPuzzleLevel(), 3);
    for (const char* sound : {"Clic", "MouseOver", "Window"}) {
        EXPECT_FALSE(g_SoundManager->IsLoaded(sound)) << sound;
    }
    EXPECT_EQ(g_SoundManager->GetMusicName(), "");
}

TEST_F(GameTest, TheWindowsExitHookSavesOnceBeforeTheHubIsDestroyed) {
    StartWithPlayer();
    Current().SetTutoFlag(TutoFlag::TutoStacksFirst, false);
    platform::RunExitHook();
    EXPECT_FALSE(RosterFile().Read()[0]->GetTutoFlag(TutoFlag::TutoStacksFirst));
    // Nothing is saved twice: what changes after the hook stays unsaved.
    Current().SetTutoFlag(TutoFlag::TutoMonstersSign, false);
    game.reset();
    EXPECT_TRUE(RosterFile().Read()[0]->GetTutoFlag(TutoFlag::TutoMonstersSign));
}

TEST_F(GameTest, ExitWithAnEmptyRosterWritesNoFile) {
    Start();
    game->Update();
    game.reset();
    EXPECT_FALSE(std::filesystem::exists(kRosterFileName));
}

TEST_F(GameTest, ADestroyedHubLeavesNoExitHookBehind) {
    StartWithPlayer();
    game.reset();
    std::filesystem::remove(kRosterFileName);
    platform::RunExitHook();
    EXPECT_FALSE(std::filesystem::exists(kRosterFileName));
}

TEST_F(GameTest, FailedSaveIsReportedAndPlayGoesOn) {
    StartWithPlayer();
    // The file's folder turned into a place the roster cannot be written to.
    std::filesystem::remove(kRosterFileName);
    std::filesystem::create_directory(kRosterFileName);
    EXPECT_NE(game->SaveRoster(), 0);
    game->Update();
    EXPECT_EQ(CurrentName(), "MasterScreen");
    std::filesystem::remove(kRosterFileName);
}

}  // namespace
