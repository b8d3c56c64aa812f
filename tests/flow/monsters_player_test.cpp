// The headless Monsters player through the hub: from the main menu's game
// and Play buttons to a won level, with mouse events only.
#include <gtest/gtest.h>

#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "flow/game.h"
#include "tests/support/headless_engine.h"
#include "tests/support/monsters_hub_run.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

MonstersHubRun RunLevel(PlayerMode mode, int level, int limit) {
    TempWorkdir workdir;
    HeadlessEngine engine;
    ScopedRandomSource random(FixedSequence(1000 + level));
    g_FrameCounter = 0;
    ResetColourDigits();
    WriteMonstersRoster(mode, level);
    Game game;
    return PlayMonstersLevelThroughHub(game, mode, limit);
}

TEST(MonstersPlayer, WinsTheFirstLevelsFromTheMenuAndTheWinIsRecorded) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        const MonstersHubRun run = RunLevel(PlayerMode::Monsters, level, 20000);
        EXPECT_EQ(run.word, "GameWon");
        EXPECT_EQ(run.monstersLeft, 0);
        EXPECT_TRUE(run.recorded);
        EXPECT_EQ(run.recordedScore, run.screenScore);
        EXPECT_TRUE(run.scoreScreenOpened);
    }
}

}  // namespace
