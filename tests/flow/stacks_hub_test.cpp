// Stacks played through the game hub from the main menu: a level left alone
// is lost, a level won records its score and opens the score screen, Escape
// opens the pop-up menu over the paused game.

#include <gtest/gtest.h>

#include <memory>

#include "board/tile_base.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "flow/screen_factories.h"
#include "screens/stacks_screen.h"
#include "screens/time_bonus_counter.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/stacks_player_run.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kLeft = 37;
constexpr unsigned kRight = 39;
constexpr unsigned kDown = 40;

class StacksHubTest : public ::testing::Test {
protected:
    StacksHubTest() {
        ResetColourDigits();
        g_FrameCounter = 0;
    }
    ~StacksHubTest() override { game.reset(); }

    void Start(int level, ScreenFactories factories = DefaultScreenFactories()) {
        WriteStacksRoster(level);
        game = std::make_unique<Game>(std::move(factories));
        ASSERT_TRUE(EnterStacksLevelThroughHub(*game));
    }
    const StacksScreen* Stacks() const { return dynamic_cast<const StacksScreen*>(game->GetCurrentScreen()); }
    template <typename Condition>
    bool TickUntil(Condition condition, int limit = 5000) {
        for (int i = 0; i < limit && !condition(); ++i) game->Update();
        return condition();
    }
    // Steers the next falling tile to a board column by key releases and
    // drops it with Down.
    bool DropAt(int column) {
        if (!TickUntil([&] { return Stacks()->GetFallingTile() != nullptr; })) return false;
        for (int c = Stacks()->GetColumn(); c > column; --c) game->OnKeyUp(kLeft, 1, 0);
        for (int c = Stacks()->GetColumn(); c < column; ++c) game->OnKeyUp(kRight, 1, 0);
        game->OnKeyDown(kDown, 0, 0);
        const TileBase* tile = Stacks()->GetFallingTile();
        const bool landed = TickUntil([&] { return Stacks()->GetFallingTile() != tile; });
        game->OnKeyUp(kDown, 1, 0);
        return landed;
    }

    ScopedRandomSource random{FixedSequence(3)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<Game> game;
};

// All-blank tiles but the gem tile of colour 1, blank walls, one line.
StacksLevel BlankLevel() {
    StacksLevel level;
    level.levelNumber = 4;
    level.innerWidth = 5;
    level.waveColourCounts = {1};
    level.waveBlankPercents = {1500};
    level.waveBlackCounts = {0};
    level.waveBombPercents = {0};
    level.linesToMake = 1;
    return level;
}

}  // namespace

TEST_F(StacksHubTest, LevelZeroLeftAloneFillsTheMiddleColumnAndIsLost) {
    Start(0);
    ASSERT_NE(Stacks()->GetHelpScreen(), nullptr) << "the first level opens its help";
    game->OnLButtonUp(0, 512, 384);
    // Every tile falls into the middle column; the ninth cannot get into the
    // well and rests with its centre in the open row above it.
    int tiles = 0;
    const TileBase* seen = nullptr;
    int restingCentreY = 0;
    ASSERT_TRUE(TickUntil(
        [&] {
            const StacksScreen* screen = Stacks();
            if (screen == nullptr) return true;
            if (screen->GetFallingTile() != seen && screen->GetFallingTile() != nullptr) {
                seen = screen->GetFallingTile();
                ++tiles;
            }
            if (screen->GetResultState() == StacksScreen::ResultState::Lost && restingCentreY == 0) {
                restingCentreY = seen->GetCentre().y;
            }
            return false;
        },
        20000));
    EXPECT_EQ(tiles, 9);
    EXPECT_GE(restingCentreY, 120);
    EXPECT_LT(restingCentreY, 184);
    // Back on the Stacks page; nothing recorded, nothing written.
    EXPECT_EQ(game->GetCurrentScreen()->GetName(), "MasterScreen");
    EXPECT_EQ(game->GetScoreScreen(), nullptr);
    EXPECT_EQ(game->GetStacksLevel(), nullptr);
    EXPECT_EQ(game->GetRoster().front()->GetStacksLevel(), 0);
    EXPECT_EQ(RosterFile().Read().front()->GetStacksLevel(), 0);
}

TEST_F(StacksHubTest, FiveSteeredTilesWinTheBlankLevelWithTheLineTheEmptyCellsAndTheTimeBonus) {
    static const StacksLevel fixture = BlankLevel();
    ScreenFactories factories = DefaultScreenFactories();
    factories.stacksScreen = [](const StacksLevel&, Player* player) -> std::unique_ptr<Screen> {
        return std::make_unique<StacksScreen>(&fixture, player);
    };
    Start(2, factories);
    ASSERT_TRUE(TickUntil([&] { return Stacks()->GetIntroState() == StacksScreen::IntroState::Playing; }));
    for (int column = 1; column <= 5; ++column) ASSERT_TRUE(DropAt(column));
    // The time bonus stands still from the line on.
    ASSERT_TRUE(TickUntil([&] { return Stacks()->GetResultState() != StacksScreen::ResultState::Playing; }));
    const int timeBonus = Stacks()->GetTimeBonus()->GetValue();
    EXPECT_GT(timeBonus, 90);
    ASSERT_TRUE(TickUntil([&] { return Stacks() == nullptr; }, 3000));

    // Five tiles of the line (10 each), the 40 empty cells, the time bonus.
    const std::vector<int>& scores = game->GetRoster().front()->GetScoreList(PlayerMode::Stacks);
    ASSERT_GE(scores.size(), 3u);
    EXPECT_EQ(scores[2], 50 + 854 + timeBonus);
    EXPECT_EQ(game->GetRoster().front()->GetStacksLevel(), 3);
    EXPECT_EQ(RosterFile().Read().front()->GetStacksLevel(), 3);
    EXPECT_EQ(game->GetCurrentScreen()->GetName(), "MasterScreen");
    EXPECT_NE(game->GetScoreScreen(), nullptr);
}

TEST_F(StacksHubTest, EscapeOpensThePopUpOverThePausedGame) {
    Start(2);
    ASSERT_TRUE(TickUntil([&] { return Stacks()->GetFallingTile() != nullptr; }));
    game->OnKeyUp(kEscape, 1, 0);
    game->Update();
    ASSERT_NE(game->GetPopUp(), nullptr);
    const Point at = Stacks()->GetFallingTile()->GetPosition();
    const int frame = g_FrameCounter;
    for (int i = 0; i < 20; ++i) game->Update();
    EXPECT_EQ(Stacks()->GetFallingTile()->GetPosition(), at);
    EXPECT_EQ(g_FrameCounter, frame);
    // Escape on the pop-up resumes the game.
    game->OnKeyUp(kEscape, 1, 0);
    ASSERT_TRUE(TickUntil([&] { return game->GetPopUp() == nullptr; }, 500));
    ASSERT_TRUE(TickUntil([&] { return Stacks()->GetFallingTile()->GetPosition().y > at.y; }, 50));
}
