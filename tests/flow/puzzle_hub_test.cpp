// Puzzle and timed Puzzle played through the game hub from the main menu, by
// the headless player: wins, losses, the recorded score and the way back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/frame_counter.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "screens/puzzle_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/puzzle_hub_run.h"
#include "tests/support/temp_workdir.h"

namespace {

class PuzzleHubTest : public ::testing::Test {
protected:
    PuzzleHubTest() {
        std::srand(5);
        g_FrameCounter = 0;
    }
    ~PuzzleHubTest() override { game.reset(); }

    PuzzleHubRun Play(PlayerMode mode, int level, int limit, bool idle = false) {
        WritePuzzleRoster(mode, level);
        game = std::make_unique<Game>();
        return PlayPuzzleLevelThroughHub(*game, mode, limit, idle);
    }
    int LevelAfter(PlayerMode mode) const { return game->GetRoster().front()->GetLevel(mode); }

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
    if (DefaultScreenFactories().scoreScreen) {
        EXPECT_TRUE(run.scoreScreenOpened);
    }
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

}  // namespace
