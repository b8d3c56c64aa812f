// The Monsters screen as it is built: places, tray, bonus, pawns, shapes and
// the opening that leads into play without any input.
#include "tests/screens/blocks_screen_test_bed.h"

#include "board/tile_tray.h"
#include "screens/objective_counter.h"
#include "screens/time_bonus_counter.h"

namespace {

struct BuiltLevel {
    int index;
    HitRect waitingSpot;
    int trayCount;
    int timeBonus;
};

TEST_F(BlocksScreenTest, BuiltInLevelsZeroAndEightAreBuiltAsLaidOut) {
    const BuiltLevel kLevels[] = {
        // 20 playable cells give 5 tray places, raised to 7; 3 colours and
        // 1 monster give 72, raised to 75 and kept at 100.
        {0, {776, 352, 840, 416}, 7, 100},
        // 33 cells give 8 places; 3 colours and 5 monsters give 360 -> 375.
        {8, {840, 352, 904, 416}, 8, 375},
    };
    for (const BuiltLevel& expected : kLevels) {
        SCOPED_TRACE(expected.index);
        MakeBuiltIn(expected.index);
        const HitRect spot = screen->GetWaitingSpot();
        EXPECT_EQ((std::vector<int>{spot.left, spot.top, spot.right, spot.bottom}),
                  (std::vector<int>{expected.waitingSpot.left, expected.waitingSpot.top, expected.waitingSpot.right,
                                    expected.waitingSpot.bottom}));
        EXPECT_EQ(spot.left, Board().GetRight());
        const HitRect box = screen->GetMonsterBox();
        EXPECT_EQ((std::vector<int>{box.left, box.top, box.right, box.bottom}),
                  (std::vector<int>{822, 566, 1014, 758}));
        EXPECT_EQ(screen->GetTrayCount(), expected.trayCount);
        EXPECT_EQ(screen->GetTray()->GetTileCount(), expected.trayCount);
        ASSERT_NE(screen->GetTray()->GetTile(expected.trayCount / 2), nullptr);
        EXPECT_TRUE(screen->GetTray()->GetTile(expected.trayCount / 2)->HasGem()) << "the first tray's gem";
        EXPECT_EQ(screen->GetTimeBonus()->GetValue(), expected.timeBonus);
        // One pawn per colour along the top, fading in one after another.
        ASSERT_EQ(screen->GetPawnCount(), 3);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(screen->GetPawn(c).GetPosition(), (Point{250 + 100 * (c - 1), 5}));
        if (expected.index == 0) continue;  // everything waits for the help there
        Tick(19 + 10 * 2);
        EXPECT_EQ(screen->GetPawn(3).GetSpriteAlpha(), 0) << "the third pawn waits 40 ticks";
        Tick(20);
        EXPECT_GT(screen->GetPawn(3).GetSpriteAlpha(), 0);
        EXPECT_EQ(screen->GetNextMonsterId(), 1);
    }
}

TEST_F(BlocksScreenTest, MonsterShapesAreTheTwelveCellLists) {
    const std::vector<std::vector<Point>> kShapes = {
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 1}, {0, -1}},
        {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}},
        {{0, 0}, {0, 1}, {1, 0}},
        {{0, 0}, {0, 1}, {0, -1}, {1, 0}},
        {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {0, -1}, {1, -1}, {0, 1}},
        {{0, 0}, {0, -1}, {1, 0}, {1, 1}},
        {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {0, -1}, {1, -1}, {0, 1}, {-1, 1}},
        {{0, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}},
    };
    std::vector<Point> cells{{9, 9}};
    for (int type = 1; type <= 12; ++type) {
        BlocksScreen::GetMonsterShape(type, cells);
        EXPECT_EQ(cells, kShapes[type - 1]) << "type " << type;
    }
    for (int type : {0, 13, -1}) {
        BlocksScreen::GetMonsterShape(type, cells);
        EXPECT_TRUE(cells.empty()) << "type " << type;
    }
}

TEST_F(BlocksScreenTest, TheOpeningRunsToPlayWithoutInput) {
    MakeBuiltIn(8);
    std::vector<BlocksScreen::IntroState> seen;
    for (int i = 0; i < 1000 && screen->GetIntroState() != BlocksScreen::IntroState::Playing; ++i) {
        Tick();
        if (seen.empty() || seen.back() != screen->GetIntroState()) seen.push_back(screen->GetIntroState());
    }
    ASSERT_EQ(screen->GetIntroState(), BlocksScreen::IntroState::Playing);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the states only go forward";
    EXPECT_EQ(screen->GetObjectiveCounter()->GetCurrent(), 5);
    // The first monster slides into its box as soon as play begins, and no
    // tile is dealt before it is placed.
    WaitForMonster();
    EXPECT_EQ(screen->GetNextMonsterId(), 2);
    Tick(200);
    EXPECT_EQ(screen->GetWaitingTile(), nullptr);
}

TEST_F(BlocksScreenTest, LevelZeroWaitsForItsHelpAndIgnoresPressesUnderIt) {
    MakeBuiltIn(0);
    Tick(50);
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    EXPECT_EQ(screen->GetIntroState(), BlocksScreen::IntroState::WaitingForHelp);
    // A press under the help lifts nothing; the release closes the help.
    screen->OnLButtonDown(0, 600, 400);
    EXPECT_FALSE(screen->IsHolding());
    screen->OnLButtonUp(0, 600, 400);
    Tick();
    EXPECT_EQ(screen->GetHelpScreen(), nullptr);
    EXPECT_EQ(screen->GetIntroState(), BlocksScreen::IntroState::GoalPanel);
}

}  // namespace
