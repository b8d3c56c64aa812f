// The headless Stacks player through the hub: it slides tiles into cells
// under fixed tiles where no tile can fall straight in, and its model of the
// rules foresees what every landing leaves in the well, on a built-in level
// with fixed tiles, bombs and black tiles.

#include <gtest/gtest.h>

#include <memory>

#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "flow/game.h"
#include "flow/screen_factories.h"
#include "screens/stacks_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/stacks_player.h"
#include "tests/support/stacks_player_run.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kTickBudget = 60000;

// Blank tiles under a roof of fixed tiles over every column but the first,
// in the top row of the well: nothing falls straight into the well below the
// roof, and no tile can ever lie on it.
StacksLevel RoofedLevel() {
    StacksLevel level;
    level.levelNumber = 4;
    level.innerWidth = 5;
    level.waveColourCounts = {1};
    level.waveBlankPercents = {1500};
    level.waveBlackCounts = {0};
    level.waveBombPercents = {0};
    level.presetCells = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    level.presetColours = {1, 1, 1, 1};
    level.linesToMake = 2;
    return level;
}

TEST(StacksPlayerTest, SlidesTilesUnderAFixedRoofToMakeTheLinesBelowIt) {
    ScopedRandomSource random{FixedSequence(5)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    ResetColourDigits();
    g_FrameCounter = 0;
    static const StacksLevel fixture = RoofedLevel();
    ScreenFactories factories = DefaultScreenFactories();
    factories.stacksScreen = [](const StacksLevel&, Player* player) -> std::unique_ptr<Screen> {
        return std::make_unique<StacksScreen>(&fixture, player);
    };
    WriteStacksRoster(2);
    Game game(std::move(factories));
    ASSERT_TRUE(EnterStacksLevelThroughHub(game));
    StacksPlayer bot(game);
    int underRoof = 0;
    for (int tick = 0; tick < kTickBudget; ++tick) {
        game.Update();
        const auto* screen = dynamic_cast<const StacksScreen*>(game.GetCurrentScreen());
        if (screen == nullptr || screen->GetResultState() != StacksScreen::ResultState::Playing) break;
        const auto* board = dynamic_cast<const CSquareGrid*>(screen->GetBoard());
        for (int i = 0; i < board->GetTileCount(); ++i) {
            Point cell;
            if (board->GetTileCell(i, cell) && cell.x >= 2 && cell.y >= 2) ++underRoof;
        }
        bot.Act();
    }
    EXPECT_GT(underRoof, 0) << "tiles came to rest under the roof";
    EXPECT_GT(bot.GetSlidesUnder(), 0);
    EXPECT_EQ(bot.GetSurprises(), 0);
    for (int i = 0; i < 1000 && game.GetCurrentScreen()->GetName() == "StacksScreen"; ++i) game.Update();
    EXPECT_EQ(game.GetRoster().front()->GetStacksLevel(), 3) << "both lines made: the level is won";
}

// A level with fixed tiles the well holds from the start, bombs and black
// tiles.
class StacksPlayerLevelTest : public ::testing::TestWithParam<int> {
protected:
    TempWorkdir workdir;
    HeadlessEngine engine;
};

TEST_P(StacksPlayerLevelTest, WinsAndItsModelForesawEveryLanding) {
    const StacksRun run = PlayStacksLevel(GetParam(), kTickBudget);
    EXPECT_TRUE(run.won) << run.linesMade << " of " << run.linesToMake << " lines in " << run.ticks << " ticks";
    EXPECT_EQ(run.surprises, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, StacksPlayerLevelTest, ::testing::Values(22));

}  // namespace
