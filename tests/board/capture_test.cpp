// The capture pass on the small 3 by 3 board (layout 16) and the destruction
// of monsters whose tiles were all hit.

#include "board/border_triangle.h"
#include "board/gem.h"
#include "tests/board/rules_fixture.h"

using CaptureTest = RulesTest;

TEST_F(CaptureTest, APuzzlePassDoublesEachTileAndLightsEveryFreshCell) {
    auto board = MakeLayoutBoard(16, true);
    FillUniform(*board, 1);
    board->RebuildEdgeArray(false);
    Point star{-1, -1};
    EXPECT_EQ(board->CaptureFittingTiles(true, true, &star), 9);
    // 2 + 4 + 8 + 16 for the first tile, twice that for each next one.
    EXPECT_EQ(board->TakePuzzlePoints(), 30 * (1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256));
    EXPECT_EQ(board->TakeMonstersPoints(), 0);
    EXPECT_EQ(board->TakeStacksPoints(), 0);
    EXPECT_EQ(board->GetTileCount(), 0);
    EXPECT_EQ(star, board->CellToPixel(3, 3)) << "the last fresh cell of the pass";
    EXPECT_EQ(star, (Point{644, 396}));
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) EXPECT_EQ(board->GetBorderTriangle(i)->GetColour(), 1);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) EXPECT_TRUE(board->IsCellMarked(x, y));
    }
    // The first tile's pop-ups, north to west, five ticks apart.
    const auto popUps = PopUps(*board);
    ASSERT_EQ(popUps.size(), 36u);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(popUps[side].delay, 5 * side);
    EXPECT_TRUE(board->IsBusy()) << "the captured tiles shrink away";

    // Once their stars turn, the same cells score nothing but still ring.
    board->Update();
    EXPECT_EQ(board->CountRunningStars(), 9);
    board->ClearEffects();
    FillUniform(*board, 1);
    board->RebuildEdgeArray(false);
    EXPECT_EQ(board->CaptureFittingTiles(true, false, nullptr), 9);
    EXPECT_EQ(board->TakePuzzlePoints(), 0);
    EXPECT_TRUE(PopUps(*board).empty());
    EXPECT_EQ(board->GetEffectCount(), 36) << "a ring per coloured side";
}

TEST_F(CaptureTest, MonstersCapturesStepThroughTheSidePointsWithoutAChain) {
    auto board = MakeLayoutBoard(16, false);
    FillUniform(*board, 1);
    board->RebuildEdgeArray(false);
    EXPECT_EQ(board->CaptureFittingTiles(false, false, nullptr), 9);
    EXPECT_EQ(board->TakeMonstersPoints(), 9 * (1 + 2 + 5 + 10));
    EXPECT_EQ(board->TakePuzzlePoints(), 0);
    EXPECT_FALSE(board->IsCellMarked(2, 2));

    // Red, red, blue, red: north 1, east 2, south (blue) 1, west 5.
    auto single = MakeLayoutBoard(16, false);
    FillUniform(*single, 0);
    single->RemoveTileAt(2, 2);
    Put(*single, 2, 2, 1, 1, 2, 1);
    single->RebuildEdgeArray(false);
    ASSERT_EQ(single->CaptureFittingTiles(false, false, nullptr), 9);
    EXPECT_EQ(single->TakeMonstersPoints(), 9);
}

TEST_F(CaptureTest, TheSideRule) {
    struct Case {
        const char* what;
        std::vector<int> centre;     // the tile on (2, 2)
        std::vector<int> neighbour;  // the tile on (2, 1), or none
        bool captured;
    };
    // The other three sides of the centre tile face blank border triangles
    // or its own colour; only its north side is on trial.
    const Case cases[] = {
        {"red facing red", {1, 0, 0, 0}, {1, 1, 1, 1}, true},
        {"red facing blank", {1, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"blank facing an empty cell", {0, 0, 0, 0}, {}, false},
        {"red facing black", {1, 0, 0, 0}, {1000, 1000, 1000, 1000}, false},
        {"red facing blue", {1, 0, 0, 0}, {2, 2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = MakeLayoutBoard(16, false);
        // The rest of the board is full of blank tiles, so nothing else is empty.
        for (int x = 1; x <= 3; ++x) {
            for (int y = 1; y <= 3; ++y) {
                if ((x == 2 && y == 2) || (x == 2 && y == 1)) continue;
                Put(*board, x, y, 0, 0, 0, 0);
            }
        }
        Put(*board, 2, 2, c.centre[0], c.centre[1], c.centre[2], c.centre[3]);
        if (!c.neighbour.empty()) Put(*board, 2, 1, c.neighbour[0], c.neighbour[1], c.neighbour[2], c.neighbour[3]);
        board->RebuildEdgeArray(false);
        // Blank tiles fit everywhere too; what matters is the centre.
        board->CaptureFittingTiles(false, false, nullptr);
        EXPECT_EQ(board->FindTileAtCell(2, 2, nullptr), !c.captured);
    }

    // A blank side against a blank border triangle fits.
    auto edge = MakeLayoutBoard(16, false);
    Put(*edge, 1, 1, 0, 0, 0, 0);
    Put(*edge, 2, 1, 0, 0, 0, 0);
    Put(*edge, 1, 2, 0, 0, 0, 0);
    edge->RebuildEdgeArray(false);
    // (1, 1) has only blank triangles and blank tiles around it; the other
    // two face the empty centre.
    EXPECT_EQ(edge->CaptureFittingTiles(false, false, nullptr), 1);
    EXPECT_FALSE(edge->FindTileAtCell(1, 1, nullptr));
    EXPECT_TRUE(edge->FindTileAtCell(2, 1, nullptr));
}

TEST_F(CaptureTest, OnlyBlankBorderTrianglesTakeTheColours) {
    auto board = MakeLayoutBoard(16, true);
    FillUniform(*board, 2);
    int north = -1;
    ASSERT_TRUE(board->FindBorderTriangle(1, 0, 2, &north));
    board->GetBorderTriangle(north)->SetColour(3);
    board->RebuildEdgeArray(false);
    EXPECT_EQ(board->GetEdge(1, 0, 2), 3);
    // The tile on (1, 1) no longer fits its north side; its neighbours do.
    EXPECT_EQ(board->CaptureFittingTiles(true, false, nullptr), 8);
    EXPECT_EQ(board->GetBorderTriangle(north)->GetColour(), 3);
    int west = -1;
    ASSERT_TRUE(board->FindBorderTriangle(0, 2, 1, &west));
    EXPECT_EQ(board->GetBorderTriangle(west)->GetColour(), 2);
}

TEST_F(CaptureTest, AGemOfACapturedTileWaitsForCollection) {
    auto board = MakeLayoutBoard(16, true);
    FillUniform(*board, 1);
    int index = -1;
    ASSERT_TRUE(board->FindTileAtCell(2, 2, &index));
    std::unique_ptr<TileBase> plain = board->RemoveTileAt(2, 2);
    Put(*board, 2, 2, 1, 1, 1, 1, 0, true);
    board->RebuildEdgeArray(false);
    ASSERT_EQ(board->CaptureFittingTiles(true, true, nullptr), 9);
    std::vector<std::unique_ptr<Gem>> gems;
    board->TakePendingEvents(gems);
    EXPECT_EQ(gems.size(), 1u);
}

TEST_F(CaptureTest, AMonsterGoesWhenAllItsTilesWereHit) {
    OpenLog();
    auto board = MakeLayoutBoard(16, false);
    // A monster of three red tiles along the top row, blank tiles below.
    for (int x = 1; x <= 3; ++x) Put(*board, x, 1, 1, 1, 1, 1, 0, false, 4);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 2; y <= 3; ++y) Put(*board, x, y, 0, 0, 0, 0);
    }
    board->RebuildEdgeArray(false);
    board->InitMonsterTracking();
    EXPECT_EQ(board->DetroyMonstersIfAny(), 0);
    // The blank tiles are captured, the monster's tiles only hit.
    EXPECT_EQ(board->CaptureFittingTiles(false, false, nullptr), 6);
    EXPECT_EQ(board->GetTileCount(), 3);
    // The edge array is not rebuilt: the monster is hit again.
    EXPECT_EQ(board->CaptureFittingTiles(false, false, nullptr), 0);
    EXPECT_EQ(board->TakeMonstersPoints(), 0) << "blank sides score nothing";
    board->ClearEffects();

    EXPECT_EQ(board->DetroyMonstersIfAny(), 1) << "repeated hits count once";
    EXPECT_EQ(board->TakeMonstersPoints(), 30);
    EXPECT_EQ(board->GetTileCount(), 0);
    // The pop-ups show what each tile scores.
    int popUps = 0;
    for (int i = 0; i < board->GetEffectCount(); ++i) {
        if (dynamic_cast<const ClimbAndFade*>(board->GetEffect(i)) == nullptr) continue;
        EXPECT_EQ(PopUpValue(*board, i), 10);
        ++popUps;
    }
    EXPECT_EQ(popUps, 3);
    // The three top triangles and the two side ones next to the monster.
    const std::string log = LogText();
    int lines = 0;
    for (std::size_t at = log.find("Dans DetroyMonstersIfAny..., mise du triangle n°"); at != std::string::npos;
         at = log.find("Dans DetroyMonstersIfAny", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 5);
    EXPECT_NE(log.find(" à la couleur 1\n"), std::string::npos);
    // Counted again until the tracking starts anew; nothing more happens.
    EXPECT_EQ(board->DetroyMonstersIfAny(), 1);
    EXPECT_EQ(board->TakeMonstersPoints(), 0);
    board->InitMonsterTracking();
    EXPECT_EQ(board->DetroyMonstersIfAny(), 0);
}
