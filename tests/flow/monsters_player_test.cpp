// The headless Monsters player through the hub: from the main menu's game
// and Play buttons to a won level, with mouse events only.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

// Levels 2 to 5 bring five-cell monsters that must be turned (leftwards, one
// click a quarter) and set down against tiles of other colours, whose bad
// fits are mended afterwards, or in a spot first cleared of single tiles;
// timed level 1 is won against the clock. One case a level, each a test of
// its own for ctest to run beside the others.
struct MonstersLevel {
    PlayerMode mode;
    int level;
};

// How a case reads in the list of tests.
void PrintTo(const MonstersLevel& c, std::ostream* os) {
    *os << (c.mode == PlayerMode::Monsters ? "Monsters" : "timed Monsters") << " level " << c.level;
}

class MonstersPlayerLevel : public testing::TestWithParam<MonstersLevel> {};

TEST_P(MonstersPlayerLevel, WinsFromTheMenuAndTheWinIsRecorded) {
    const MonstersLevel c = GetParam();
    const MonstersHubRun run = RunLevel(c.mode, c.level, 20000);
    EXPECT_EQ(run.word, "GameWon");
    EXPECT_EQ(run.monstersLeft, 0);
    EXPECT_EQ(run.monsterTilesLost, 0) << "a win may not rest on a lost tile";
    EXPECT_EQ(run.monsterTilesMadeUp, 0) << "nor on a tile that was never made";
    EXPECT_TRUE(run.recorded);
    EXPECT_EQ(run.recordedScore, run.screenScore);
    EXPECT_TRUE(run.scoreScreenOpened);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, MonstersPlayerLevel,
                         testing::Values(MonstersLevel{PlayerMode::Monsters, 0}, MonstersLevel{PlayerMode::Monsters, 1},
                                         MonstersLevel{PlayerMode::Monsters, 2}, MonstersLevel{PlayerMode::Monsters, 3},
                                         MonstersLevel{PlayerMode::Monsters, 4}, MonstersLevel{PlayerMode::Monsters, 5},
                                         MonstersLevel{PlayerMode::TimedMonsters, 1}),
                         [](const testing::TestParamInfo<MonstersLevel>& info) {
                             return std::string(info.param.mode == PlayerMode::Monsters ? "Monsters"
                                                                                        : "TimedMonsters") +
                                    std::to_string(info.param.level);
                         });

}  // namespace
