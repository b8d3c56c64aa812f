// Bombs on the board and off it, and the gems handed to the screen.

#include <map>

#include "board/border_triangle.h"
#include "board/gem.h"
#include "engine/effects/grow_and_vanish.h"
#include "tests/board/rules_fixture.h"

namespace {

// byCell holds one delay per cell while count rises with each pop-up, so a cell that got two
// pop-ups shows as a count larger than expected.
struct Delays {
    std::map<std::pair<int, int>, int> byCell;
    int count = 0;
};

}  // namespace

class BombsTest : public RulesTest {
protected:
    static Delays PopUpDelays(const CSquareGrid& board) {
        Delays delays;
        for (const PopUp& popUp : PopUps(board)) {
            EXPECT_EQ(popUp.digits, 1) << "a pop-up of 1";
            delays.byCell[{popUp.cell.x, popUp.cell.y}] = popUp.delay;
            ++delays.count;
        }
        return delays;
    }
    // A ring that still has to wait carries a negative frame counter, so the sign is flipped: a
    // counter of -20 reads as a delay of 20, and 0 means the ring starts at once.
    static std::vector<int> RingDelays(const CSquareGrid& board) {
        std::vector<int> delays;
        for (int i = 0; i < board.GetEffectCount(); ++i) {
            if (dynamic_cast<const GrowAndVanish*>(board.GetEffect(i)) != nullptr) {
                delays.push_back(-board.GetEffect(i)->GetFrameCounter());
            }
        }
        return delays;
    }
    // Layout 1: 7 by 6 playable cells, (1, 1) to (7, 6), all red.
    static std::unique_ptr<CSquareGrid> RedBoardWith(const std::vector<std::pair<Point, std::vector<int>>>& special) {
        auto board = MakeLayoutBoard(1, true);
        for (int x = 1; x <= 7; ++x) {
            for (int y = 1; y <= 6; ++y) {
                // Sides in the order north, east, south, west, then the bomb kind. An entry in
                // special replaces the whole list and must have five values, because index 4 is
                // read for each tile. If a cell is listed twice, the last entry wins.
                std::vector<int> tile = {1, 1, 1, 1, 0};
                for (const auto& [cell, sides] : special) {
                    if (cell == Point{x, y}) tile = sides;
                }
                Put(*board, x, y, tile[0], tile[1], tile[2], tile[3], tile[4]);
            }
        }
        // Rebuilt once after the last tile, so that the edge array describes the finished board.
        board->RebuildEdgeArray(false);
        return board;
    }
};

TEST_F(BombsTest, AFittingSurroundBombTakesItsEightNeighboursByDistance) {
    auto board = MakeLayoutBoard(16, true);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) Put(*board, x, y, 1, 1, 1, 1, x == 2 && y == 2 ? 3 : 0);
    }
    board->RebuildEdgeArray(false);
    engine_.GetAudio().ClearRecords();
    EXPECT_TRUE(board->ExplodeBombs(true, true));
    EXPECT_EQ(board->GetTileCount(), 0);
    const Delays delays = PopUpDelays(*board);
    EXPECT_EQ(delays.count, 9);
    for (const auto& [cell, delay] : delays.byCell) {
        const int distance = (cell.first - 2) * (cell.first - 2) + (cell.second - 2) * (cell.second - 2);
        // The delay grows with the squared distance from the bomb: (0 + 2) * 5 = 10 in the centre,
        // (1 + 2) * 5 = 15 beside it and (2 + 2) * 5 = 20 on the diagonals.
        EXPECT_EQ(delay, (distance + 2) * 5) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(delays.byCell.at({2, 2}), 10);
    // The blast adds one point per tile to each of the three counters, unlike a capture, where the
    // points depend on the mode.
    EXPECT_EQ(board->TakeStacksPoints(), 9);
    EXPECT_EQ(board->TakePuzzlePoints(), 9);
    EXPECT_EQ(board->TakeMonstersPoints(), 9);
    EXPECT_EQ(RingDelays(*board), (std::vector<int>{0, 0, 0}));
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) EXPECT_EQ(board->GetBorderTriangle(i)->GetColour(), 1);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) EXPECT_TRUE(board->IsCellMarked(x, y));
    }
    board->Update();
    // Three rings start together, yet only one explosion sound is recorded.
    EXPECT_EQ(Plays("Explosion.wav"), 1) << "the first ring's sound";
    EXPECT_FALSE(board->ExplodeBombs(true, true)) << "its bomb went off once";
}

// The bomb sits on (4, 3) so that its full reach, columns 2 to 6 and rows 1 to 5, lies on the 7 by
// 6 board. Cells with dx² + dy² up to 4 are hit: 1 centre, 4 beside it, 4 diagonal and 4 two steps
// away, 13 in all. The farthest wait (4 + 2) * 5 = 30 ticks.
TEST_F(BombsTest, ALargeBombReachesTwoCellsInAStraightLine) {
    auto board = RedBoardWith({{{4, 3}, {1, 1, 1, 1, 4}}});
    EXPECT_TRUE(board->ExplodeBombs(false, false));
    const Delays delays = PopUpDelays(*board);
    EXPECT_EQ(delays.count, 13);
    for (Point far : {Point{2, 3}, Point{6, 3}, Point{4, 1}, Point{4, 5}}) {
        EXPECT_EQ(delays.byCell.at({far.x, far.y}), 30);
    }
    EXPECT_EQ(delays.byCell.count({2, 1}), 0u) << "dx² + dy² = 8 is out of reach";
    EXPECT_EQ(board->GetTileCount(), 42 - 13);
    EXPECT_FALSE(board->IsCellMarked(4, 3));
}

TEST_F(BombsTest, TwoBombsSideBySideDestroyATileOnceWithTheEarlierDelay) {
    auto board = RedBoardWith({{{2, 3}, {1, 1, 1, 1, 3}}, {{3, 3}, {1, 1, 1, 1, 3}}});
    EXPECT_TRUE(board->ExplodeBombs(false, false));
    const Delays delays = PopUpDelays(*board);
    // Each bomb covers 9 cells and they share 6, which leaves 9 + 9 - 6 = 12 tiles, with one
    // pop-up and one point each.
    EXPECT_EQ(delays.count, 12);
    EXPECT_EQ(delays.byCell.at({2, 3}), 10);
    EXPECT_EQ(delays.byCell.at({3, 3}), 10);
    // The bomb on (3, 3) would give (1 + 2) * 5 = 15 and the one on (2, 3) would give (2 + 2) * 5
    // = 20; the smaller delay is kept.
    EXPECT_EQ(delays.byCell.at({3, 2}), 15) << "beside one bomb, diagonal to the other";
    EXPECT_EQ(delays.byCell.at({1, 2}), 20);
    EXPECT_EQ(board->TakePuzzlePoints(), 12);
}

TEST_F(BombsTest, ADestroyedBombGoesOffOnTheNextCallFromWhereItLies) {
    // A large bomb that does not fit (its east neighbour shows blue), next to
    // a fitting surround bomb.
    auto board = RedBoardWith({{{2, 3}, {1, 1, 1, 1, 3}}, {{3, 3}, {1, 1, 1, 1, 4}}, {{4, 3}, {1, 1, 1, 2, 0}}});
    // Only the surround bomb goes off here. Its nine cells include (3, 3), so the large bomb is
    // destroyed and its own blast is left for the next call.
    EXPECT_TRUE(board->ExplodeBombs(true, false));
    EXPECT_EQ(PopUpDelays(*board).count, 9);
    // Removes the first blast's rings and pop-ups so that the next readings show the second blast
    // alone. The waiting bomb is not an effect and survives this.
    board->ClearEffects();

    EXPECT_TRUE(board->ExplodeBombs(true, false));
    EXPECT_EQ(RingDelays(*board), (std::vector<int>{20, 20, 20}));
    const Delays delays = PopUpDelays(*board);
    // The second blast spreads from (3, 3) with 40 ticks added to the usual delay: (1 + 2) * 5 +
    // 40 = 55 here, 60 on the diagonal and 70 two cells away.
    EXPECT_EQ(delays.byCell.at({4, 3}), 55);
    EXPECT_EQ(delays.byCell.at({4, 2}), 60);
    EXPECT_EQ(delays.byCell.at({5, 3}), 70);
    EXPECT_EQ(delays.byCell.at({3, 1}), 70);
    EXPECT_EQ(delays.byCell.count({2, 3}), 0u) << "gone in the first blast";
    board->ClearEffects();
    EXPECT_FALSE(board->ExplodeBombs(true, false));
    EXPECT_TRUE(RingDelays(*board).empty());
}

TEST_F(BombsTest, AMonsterInABlastIsHitNotDestroyed) {
    auto board = MakeLayoutBoard(16, false);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y)
            Put(*board, x, y, 1, 1, 1, 1, x == 2 && y == 2 ? 3 : 0, false, x == 1 && y == 1 ? 6 : 0);
    }
    board->RebuildEdgeArray(false);
    // Tracking starts once the monster's tile is on the board and before the blast, so that the
    // hit is counted against it.
    board->InitMonsterTracking();
    EXPECT_TRUE(board->ExplodeBombs(false, true));
    EXPECT_TRUE(board->FindTileAtCell(1, 1, nullptr));
    EXPECT_EQ(board->GetTileCount(), 1);
    // The blast only records the hit; the tile goes in this call. Monster 6 has a single tile, so
    // one hit is enough to complete it.
    EXPECT_EQ(board->DetroyMonstersIfAny(), 1);
    EXPECT_EQ(board->GetTileCount(), 0);
}

TEST_F(BombsTest, GemsComeFromTheBoardAndFromTilesThatLetThemGo) {
    auto board = MakeLayoutBoard(16, false);
    std::vector<std::unique_ptr<Gem>> gems;
    gems.push_back(std::make_unique<Gem>(2, 0, 0));
    // An empty board has no gem to give: the call returns false and leaves the gem already in the
    // list alone.
    EXPECT_FALSE(board->CollectGems(gems));
    EXPECT_EQ(gems.size(), 1u);

    // A blank gem tile among blank tiles lets its gem go and stays.
    FillUniform(*board, 0);
    // The cell has to be emptied before another tile can be put there.
    board->RemoveTileAt(2, 2);
    Put(*board, 2, 2, 0, 0, 0, 0, 0, true);
    board->RebuildEdgeArray(false);
    EXPECT_TRUE(board->CollectGems(gems));
    EXPECT_EQ(gems.size(), 2u);
    EXPECT_TRUE(board->FindTileAtCell(2, 2, nullptr));
    EXPECT_EQ(board->TakeStacksPoints(), 10);
    EXPECT_EQ(PopUps(*board).size(), 1u);

    // With a red neighbour its blank side keeps the gem.
    auto keeps = MakeLayoutBoard(16, false);
    FillUniform(*keeps, 0);
    keeps->RemoveTileAt(2, 2);
    keeps->RemoveTileAt(2, 1);
    Put(*keeps, 2, 2, 0, 0, 0, 0, 0, true);
    Put(*keeps, 2, 1, 1, 1, 1, 1);
    keeps->RebuildEdgeArray(false);
    // The red south side of (2, 1) meets the blank north side of the gem tile. This call adds
    // nothing to the list, which is why the size below goes from 2 to 3.
    EXPECT_FALSE(keeps->CollectGems(gems));

    // A captured gem tile's gem is handed over on the next call and scores.
    keeps->RemoveTileAt(2, 1);
    keeps->RemoveTileAt(2, 2);
    Put(*keeps, 2, 1, 0, 0, 0, 0);
    Put(*keeps, 2, 2, 3, 3, 3, 3, 0, true);
    keeps->RebuildEdgeArray(false);
    // A side of colour 3 against a blank neighbour fits, so the gem tile is captured together with
    // the eight blank tiles.
    ASSERT_EQ(keeps->CaptureFittingTiles(false, false, nullptr), 9);
    keeps->TakeMonstersPoints();
    EXPECT_TRUE(keeps->CollectGems(gems));
    EXPECT_EQ(gems.size(), 3u);
    // New gems are appended at the back, and this one has the colour of its tile's four sides.
    EXPECT_EQ(gems.back()->GetColour(), 3);
    EXPECT_EQ(keeps->TakeStacksPoints(), 10);
}
