// A Puzzle board built the way the Puzzle screen builds its level, played
// through a quarter turn.

#include "board/border_triangle.h"
#include "board/level_builder.h"
#include "board/tile_base.h"
#include "tests/board/board_fixture.h"

namespace {

// Builds level boards and checks that the edge array, the board's own record of the colours on
// each cell's sides, agrees with the tiles. One level is followed through a quarter turn: the tile
// turns over several updates, and once the board is still the array is rebuilt and compared again.
// The other test looks for a tile on every playable cell of 36 levels.
void ExpectEdgesEqualTileSides(const CSquareGrid& board) {
    for (int i = 0; i < board.GetTileCount(); ++i) {
        Point cell;
        ASSERT_TRUE(board.GetTileCell(i, cell));
        const std::vector<int> sides = SidesOf(*board.GetTile(i));
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(board.GetEdge(cell.x, cell.y, side), sides[side]) << cell.x << "," << cell.y << " side " << side;
        }
    }
}

}  // namespace

using PuzzleBoardTest = BoardTest;

TEST_F(PuzzleBoardTest, LevelEightTurnsATileAndRebuildsItsEdges) {
    const std::unique_ptr<PuzzleLevel> level = BuildPuzzleLevel(8, false);
    ASSERT_EQ(level->layout, 8);
    ASSERT_EQ(level->colourCount, 3);
    auto board = MakePuzzleLevelBoard(*level);

    // The grid is centred on (612, 364): half a 64-pixel cell for each of 11 columns and 5 rows
    // gives (260, 204). Without the border ring that leaves 9 by 3 cells, hence 27 tiles.
    EXPECT_EQ(board->GetLeft(), 612 - 11 * 32);
    EXPECT_EQ(board->GetTop(), 364 - 5 * 32);
    ASSERT_EQ(board->GetTileCount(), 27);
    ExpectEdgesEqualTileSides(*board);
    // The ring starts blank.
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) {
        const Point cell = board->GetBorderTriangleCell(i);
        EXPECT_EQ(board->GetEdge(cell.x, cell.y, board->GetBorderTriangle(i)->GetDirection()), 0);
    }

    // A click on the cell (4, 2) turns its tile a quarter turn clockwise on screen.
    int index = -1;
    ASSERT_TRUE(board->FindTileAtCell(4, 2, &index));
    const std::vector<int> before = SidesOf(*board->GetTile(index));
    ASSERT_TRUE(board->RotateTileAt(4, 2));
    EXPECT_TRUE(board->IsBusy());
    int ticks = 0;
    while (board->IsBusy() && ticks < 100) {
        board->Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);
    board->RebuildEdgeArray(false);

    const std::vector<int> after = SidesOf(*board->GetTile(index));
    // Each side takes the colour of the one before it, so 1, 2, 3, 4 become 4, 1, 2, 3, with the
    // old west now north.
    EXPECT_EQ(after, (std::vector<int>{before[3], before[0], before[1], before[2]}));
    ExpectEdgesEqualTileSides(*board);
    // Turning a tile must not colour the ring, so its edges are still 0 after the rebuild.
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) {
        const Point cell = board->GetBorderTriangleCell(i);
        EXPECT_EQ(board->GetEdge(cell.x, cell.y, board->GetBorderTriangle(i)->GetDirection()), 0);
    }
}

TEST_F(PuzzleBoardTest, EveryLevelBoardHasATileOnEveryPlayableCell) {
    for (int index = 0; index < 36; ++index) {
        SCOPED_TRACE(index);
        const std::unique_ptr<PuzzleLevel> level = BuildPuzzleLevel(index, false);
        auto board = MakePuzzleLevelBoard(*level);
        EXPECT_EQ(board->GetTileCount(), board->CountPlayableCells());
        ExpectEdgesEqualTileSides(*board);
    }
}
