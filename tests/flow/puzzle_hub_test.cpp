// Puzzle and timed Puzzle played through the game hub from the main menu, by
// the headless player: wins, losses, the recorded score and the way back.

#include <gtest/gtest.h>

#include <memory>

#include "engine/frame_counter.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "screens/puzzle_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/puzzle_hub_run.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

class PuzzleHubTest : public ::testing::Test {
protected:
    PuzzleHubTest() { g_FrameCounter = 0; }
    ~PuzzleHubTest() override { game.reset(); }

    PuzzleHubRun Play(PlayerMode mode, int level, int limit, bool idle = false) {
        WritePuzzleRoster(mode, level);
        game = std::make_unique<Game>();
        return PlayPuzzleLevelThroughHub(*game, mode, limit, idle);
    }
    int LevelAfter(PlayerMode mode) const { return game->GetRoster().front()->GetLevel(mode); }

    ScopedRandomSource random{FixedSequence(5)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<Game> game;
};

class PuzzleHubWinTest : public PuzzleHubTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleHubWinTest, ThePlayerWinsTheLevelAndItsScoreIsRecorded) {
    const int level = GetParam();
    const PuzzleHubRun run = Play(PlayerMode::Puzzle, level, 100000);
    ASSERT_EQ(run.word, "GameWon");
    ASSERT_TRUE(run.recorded);
    EXPECT_GT(run.screenScore, 0);
    EXPECT_EQ(run.recordedScore, run.screenScore);
    EXPECT_TRUE(run.scoreReachedTarget);
    EXPECT_EQ(LevelAfter(PlayerMode::Puzzle), level + 1);
    // Back on the Puzzle page, under the score screen when there is one.
    EXPECT_EQ(run.screenAfter, "MasterScreen");
    EXPECT_TRUE(run.scoreScreenOpened);
    // The roster file already knows.
    EXPECT_EQ(RosterFile().Read().front()->GetLevel(PlayerMode::Puzzle), level + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PuzzleHubWinTest, ::testing::Values(0, 8));

TEST_F(PuzzleHubTest, TimedLevelZeroLeftAloneIsLostWithTheHandOnTheChrono) {
    WritePuzzleRoster(PlayerMode::TimedPuzzle, 0);
    game = std::make_unique<Game>();
    const PuzzleHubRun run = PlayPuzzleLevelThroughHub(*game, PlayerMode::TimedPuzzle, 20000, true);
    ASSERT_EQ(run.word, "GameLost");
    EXPECT_EQ(run.clockPosition, 0);
    EXPECT_FALSE(run.recorded);
    EXPECT_EQ(LevelAfter(PlayerMode::TimedPuzzle), 0);
    EXPECT_EQ(run.screenAfter, "MasterScreen");
    EXPECT_FALSE(run.scoreScreenOpened);
}

TEST_F(PuzzleHubTest, ThePopUpMenuPausesTheLevelAndItsWordsAct) {
    WritePuzzleRoster(PlayerMode::Puzzle, 8);
    game = std::make_unique<Game>();
    ASSERT_TRUE(EnterPuzzleLevelThroughHub(*game, PlayerMode::Puzzle));
    const auto screen = [&] { return dynamic_cast<PuzzleScreen*>(game->GetCurrentScreen()); };
    for (int i = 0; i < 600 && screen()->GetIntroState() != PuzzleScreen::IntroState::Playing; ++i) game->Update();
    ASSERT_EQ(screen()->GetIntroState(), PuzzleScreen::IntroState::Playing);
    const int centre = screen()->GetBoardCentreX();
    EXPECT_EQ(centre, 612);
    // Clicks an item of the open pop-up until the pop-up answers.
    const auto choose = [&](int y) {
        for (int i = 0; i < 200; ++i) {
            game->OnMouseMove(0, centre, y);
            game->OnLButtonUp(0, centre, y);
            const Screen* before = game->GetCurrentScreen();
            game->Update();
            if (game->GetPopUp() == nullptr || game->GetCurrentScreen() != before) return;
        }
    };
    const auto openPopUp = [&] {
        game->OnKeyUp(27, 1, 0);
        game->Update();
        ASSERT_NE(game->GetPopUp(), nullptr);
    };

    openPopUp();
    const Screen* first = game->GetCurrentScreen();
    const int idle = screen()->GetIdleCounter();
    choose(293);  // Resume
    for (int i = 0; i < 100 && game->GetPopUp() != nullptr; ++i) game->Update();
    ASSERT_EQ(game->GetPopUp(), nullptr);
    EXPECT_EQ(game->GetCurrentScreen(), first);
    // The level stood still while the pop-up was open.
    EXPECT_LE(screen()->GetIdleCounter(), idle + 3);

    openPopUp();
    choose(231);  // Help
    EXPECT_EQ(game->GetPopUp(), nullptr);
    ASSERT_NE(screen()->GetHelpScreen(), nullptr);
    game->OnKeyUp(27, 1, 0);  // the help hears no keys, and neither does the level
    game->Update();
    EXPECT_EQ(game->GetPopUp(), nullptr);
    game->OnLButtonUp(0, 300, 300);
    game->Update();
    game->Update();
    EXPECT_EQ(screen()->GetHelpScreen(), nullptr);

    openPopUp();
    choose(414);  // Restart
    // A new screen, whose board is built by its first update.
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->GetBoard(), nullptr);
    game->Update();
    EXPECT_EQ(screen()->GetIntroState(), PuzzleScreen::IntroState::PanelsAppearing);
    EXPECT_EQ(game->GetPuzzleLevel()->levelNumber, 8);

    for (int i = 0; i < 600 && screen()->GetIntroState() != PuzzleScreen::IntroState::Playing; ++i) game->Update();
    openPopUp();
    choose(473);  // Exit to the main menu
    EXPECT_EQ(game->GetCurrentScreen()->GetName(), "MasterScreen");
    EXPECT_EQ(game->GetPuzzleLevel(), nullptr);
    EXPECT_EQ(game->GetRoster().front()->GetLevel(PlayerMode::Puzzle), 8);
}

}  // namespace
