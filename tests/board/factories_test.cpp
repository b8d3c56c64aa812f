/*
 * Checks the board's tile factories and its colour generators. The factories draw sides from the
 * board's colours and percentages; the generators fill the edge array, from which
 * CreateTilesFromEdgeArray builds the tiles. Random results are tested either by drawing many
 * tiles, by setting a percentage to 0 or 100 so that the outcome is certain, or by restarting the
 * random source from a fixed seed. Sides are numbered 0 north, 1 east, 2 south and 3 west, and a
 * side of 0 is blank.
 */
#include <algorithm>

#include "board/square_grid.h"
#include "board/tile_base.h"
#include "tests/board/board_fixture.h"

namespace {

// Looks for the first neighbouring pair that differs; reaching the end means there is none. {2, 2,
// 3, 2} stops at the pair 2, 3 and gives false.
bool AllEqual(const std::vector<int>& sides) {
    return std::adjacent_find(sides.begin(), sides.end(), std::not_equal_to<>()) == sides.end();
}

}  // namespace

using FactoriesTest = BoardTest;

TEST_F(FactoriesTest, RandomTilesWithoutBlanksNeverRepeatOneColourFourTimes) {
    auto board = MakeLayoutBoard(16, false, 3);
    int fourEqual = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::vector<int> sides = SidesOf(*board->NewTile(false, 0, false, false));
        ASSERT_EQ(sides.size(), 4u);
        for (int side : sides) {
            EXPECT_GE(side, 1);
            EXPECT_LE(side, 3);
        }
        EXPECT_FALSE(AllEqual(sides));
        // The last argument lifts the ban on four equal colours. With three colours drawn evenly,
        // 3 of 81 combinations are uniform, about 74 in 2000 tiles, so a count of zero would be no
        // accident.
        fourEqual += AllEqual(SidesOf(*board->NewTile(false, 0, false, true)));
    }
    EXPECT_GT(fourEqual, 0) << "allowed, four equal colours do come";
}

TEST_F(FactoriesTest, BlankAndBlackPercentages) {
    auto board = MakeLayoutBoard(16, false, 4);
    board->SetFourBlankPercent(100);
    for (int i = 0; i < 50; ++i) {
        // The blank draw goes before the ban on four equal sides: these tiles are uniform although
        // the last argument is false.
        EXPECT_EQ(SidesOf(*board->NewTile(false, 0, false, false)), (std::vector<int>{0, 0, 0, 0}));
    }
    board->SetFourBlankPercent(0);
    board->SetOneBlankPercent(100);
    int blanks[4] = {};
    for (int i = 0; i < 400; ++i) {
        const std::vector<int> sides = SidesOf(*board->NewTile(false, 0, false, false));
        EXPECT_EQ(std::count(sides.begin(), sides.end(), 0), 1);
        for (int side = 0; side < 4; ++side) blanks[side] += sides[side] == 0;
    }
    // 400 tiles with one blank side each give about 100 per place, so a limit of 50 leaves ample
    // room for chance.
    for (int count : blanks) EXPECT_GT(count, 50) << "the blank side is shuffled to any place";

    board->SetOneBlankPercent(0);
    board->SetBlackPercent(100);
    const auto gemTile = board->NewTile(true, 2, true, true);
    EXPECT_TRUE(gemTile->IsBlack()) << "even a one-colour gem tile can turn black";
    EXPECT_FALSE(gemTile->HasGem());
    board->SetBlackPercent(0);
    const auto uniform = board->NewTile(true, 2, true, true);
    EXPECT_EQ(SidesOf(*uniform), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(uniform->HasGem());
}

TEST_F(FactoriesTest, BombBlankAndBlackTiles) {
    auto board = MakeLayoutBoard(16, false, 4);
    for (int i = 0; i < 100; ++i) {
        const auto bomb = board->NewBombTile(4, true, 0);
        EXPECT_EQ(bomb->GetBombKind(), 4);
        const std::vector<int> sides = SidesOf(*bomb);
        EXPECT_TRUE(AllEqual(sides));
        // A colour argument of 0 asks for a random colour and not for a blank bomb.
        EXPECT_NE(sides[0], 0);
    }
    board->SetFourBlankPercent(100);
    // The second argument lets the four-blank percentage override the given colour; with false the
    // bomb keeps colour 2 even at 100 percent.
    EXPECT_EQ(SidesOf(*board->NewBombTile(3, true, 2)), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(SidesOf(*board->NewBombTile(3, false, 2)), (std::vector<int>{2, 2, 2, 2}));

    // The four-blank percentage is still 100 here, yet sides 0 and 2 keep colour 4: only the
    // listed sides turn blank.
    const auto blanked = board->NewTileWithBlankSides({1, 3}, true, 4);
    EXPECT_EQ(SidesOf(*blanked), (std::vector<int>{4, 0, 4, 0}));
    EXPECT_TRUE(board->NewBlackTile()->IsBlack());
    EXPECT_FLOAT_EQ(board->NewBlackTile()->GetScale().x, 1.0f);
}

TEST_F(FactoriesTest, TilesFromTheEdgeArrayMatchIt) {
    auto board = MakeLayoutBoard(0, true, 3);
    board->GenerateUnsolvedColours(30, 5);
    board->CreateTilesFromEdgeArray();
    ASSERT_EQ(board->GetTileCount(), 20);
    for (int i = 0; i < board->GetTileCount(); ++i) {
        Point cell;
        ASSERT_TRUE(board->GetTileCell(i, cell));
        std::vector<int> expected;
        for (int side = 0; side < 4; ++side) expected.push_back(board->GetEdge(cell.x, cell.y, side));
        EXPECT_EQ(SidesOf(*board->GetTile(i)), expected);
        EXPECT_EQ(board->GetTile(i)->GetPosition(), board->CellToPixel(cell.x, cell.y));
        // Serials start at 1 and follow the order of creation, so on a freshly filled board they
        // are one ahead of the index.
        EXPECT_EQ(board->GetTileSerial(i), i + 1);
    }
    // Only into an empty board.
    auto other = MakeLayoutBoard(0, true, 3);
    ASSERT_TRUE(other->CreateTileAt(2, 2, true));
    EXPECT_FALSE(other->CreateTileAt(2, 2, true));
    other->CreateTilesFromEdgeArray();
    EXPECT_EQ(other->GetTileCount(), 1);
}

TEST_F(FactoriesTest, UnsolvedColoursLeaveTheLastCellUnfitting) {
    // Nothing is looked at after the last playable cell has settled, so it
    // never fits all four of its neighbours.
    for (int layout : {0, 8, 16, 24}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            random_.Use(FixedSequence(seed));
            auto board = MakeLayoutBoard(layout, true, 2);
            board->GenerateUnsolvedColours(30, 5);
            Point last{-1, -1};
            for (int x = 0; x < board->GetColumns(); ++x) {
                for (int y = 0; y < board->GetRows(); ++y) {
                    // Each playable cell overwrites the one before, so the lowest playable cell of
                    // the rightmost playable column remains. The loops must go column by column,
                    // as the generator does, or another cell would be tested.
                    if (board->IsCellPlayable(x, y)) last = {x, y};
                }
            }
            int fitting = 0;
            const int dx[4] = {0, 1, 0, -1};
            const int dy[4] = {-1, 0, 1, 0};
            for (int side = 0; side < 4; ++side) {
                const int own = board->GetEdge(last.x, last.y, side);
                // The facing side is the opposite one on the neighbour: north (0) meets south (2),
                // and west (3) meets (3 + 2) % 4 = 1, east.
                const int facing = board->GetEdge(last.x + dx[side], last.y + dy[side], (side + 2) % 4);
                EXPECT_NE(own, -1);
                // Two sides fit when they are equal or when either is blank, the same rule the
                // capture pass uses.
                fitting += own == facing || own == 0 || facing == 0;
            }
            EXPECT_LT(fitting, 4) << "layout " << layout << " seed " << seed;
        }
    }
}

TEST_F(FactoriesTest, ACellThatCanNeverSettleIsAccepted) {
    // One playable cell closed in by blank border triangles: every facing
    // triangle is blank and there is no neighbour to recolour.
    CSquareGrid board(3, 3, 0, 0, 3, 0, 0, 0, 0, {{1, 0}}, {{2, 1}}, {{1, 2}}, {{0, 1}}, 0, 0, 0, true);
    // That this call returns is part of the check: a generator that kept redrawing until some side
    // clashed would never finish here.
    board.GenerateUnsolvedColours(0, 0);
    for (int side = 0; side < 4; ++side) {
        EXPECT_GE(board.GetEdge(1, 1, side), 1);
        EXPECT_LE(board.GetEdge(1, 1, side), 3);
    }
}

TEST_F(FactoriesTest, OneSeedOneBoard) {
    const auto build = [&] {
        // Restarting the sequence before the board is made means that draws during its
        // construction repeat as well.
        random_.Use(FixedSequence(77));
        auto board = MakeLayoutBoard(11, true, 4);
        board->GenerateUnsolvedColours(30, 5);
        // The lambda returns by value, so the edges outlive the board, which is destroyed at the
        // end of each build.
        return board->GetEdges();
    };
    EXPECT_EQ(build(), build());
}

TEST_F(FactoriesTest, SolvedColoursMatchAcrossEveryInnerEdge) {
    auto board = MakeLayoutBoard(1, true, 5);
    board->GenerateSolvedColours();
    // Looking only south and east visits each inner edge once. Stopping one short of the last
    // column and row keeps x + 1 and y + 1 inside the array.
    for (int x = 1; x + 1 < board->GetColumns(); ++x) {
        for (int y = 1; y + 1 < board->GetRows(); ++y) {
            if (!board->IsCellPlayable(x, y)) continue;
            if (board->IsCellPlayable(x, y + 1)) {
                EXPECT_EQ(board->GetEdge(x, y, 2), board->GetEdge(x, y + 1, 0));
            }
            if (board->IsCellPlayable(x + 1, y)) {
                EXPECT_EQ(board->GetEdge(x, y, 1), board->GetEdge(x + 1, y, 3));
            }
        }
    }
}
