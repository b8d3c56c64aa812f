// Tiles sliding on the board: gravity in the four directions and a new tile
// pushed in from a side.

#include "board/tile.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/move_to.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"
#include "tests/board/rules_fixture.h"

// Checks how tiles travel on the board, under gravity or when a new one is pushed in from a side.
// The tests put tiles on cells, call ApplyGravity or PushTileIn, then look at the result and at
// the effect on the tile's first layer. A tile moved by gravity is found on its new cell before
// any update, whereas a pushed tile is not added to the board and has to be ticked until it
// arrives. Directions and sides share one numbering: 0 top, 1 right, 2 bottom, 3 left.
class MovesTest : public RulesTest {
protected:
    static const Effect* MainEffect(const TileBase* tile) {
        const auto* drawn = dynamic_cast<const Tile*>(tile);
        return drawn != nullptr && drawn->GetLayer(0) != nullptr ? drawn->GetLayer(0)->GetEffect() : nullptr;
    }
    // The limit of 500 ticks makes a move that never ends show up as a wrong position instead of a
    // hang.
    static void Arrive(TileBase& tile) {
        for (int tick = 0; tick < 500 && tile.IsAnimating(); ++tick) tile.Update();
    }
};

TEST_F(MovesTest, AnAnchoredTileHoldsUpTheTilesAboveIt) {
    auto well = MakeWell(7);
    Put(*well, 1, 2, 1, 1, 1, 1);
    Put(*well, 1, 5, 2, 2, 2, 2);
    int anchored = -1;
    ASSERT_TRUE(well->FindTileAtCell(1, 5, &anchored));
    well->GetTile(anchored)->Anchor(false);
    // The anchor keeps the lower tile on row 5 although rows 6 to 8 are free, so the upper one
    // falls from row 2 and stops on row 4.
    EXPECT_TRUE(well->ApplyGravity(0, 1, 50));
    EXPECT_TRUE(well->FindTileAtCell(1, 5, nullptr));
    int moved = -1;
    ASSERT_TRUE(well->FindTileAtCell(1, 4, &moved));
    EXPECT_FALSE(well->FindTileAtCell(1, 2, nullptr));
    for (int row = 6; row <= 8; ++row) EXPECT_FALSE(well->FindTileAtCell(1, row, nullptr));
    const auto* move = dynamic_cast<const MoveTo*>(MainEffect(well->GetTile(moved)));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetFrameCounter(), -50) << "the move waits for the given delay";
    EXPECT_FALSE(well->ApplyGravity(0, 1, 50)) << "nothing left to move";
}

TEST_F(MovesTest, GravityCrossesCellsThatAreNotPlayable) {
    // Column 1: rows 1 and 2 playable, row 3 outside the board, row 4 playable.
    const std::vector<Point> top = {{1, 0}}, bottom = {{1, 5}};
    // Leaving row 3 out of both side borders is what puts (1, 3) outside the board, so the tile
    // must cross that hole to reach row 4, just above the bottom border.
    const std::vector<Point> left = {{0, 1}, {0, 2}, {0, 4}}, right = {{2, 1}, {2, 2}, {2, 4}};
    CSquareGrid board(3, 6, 100, 100, 3, 0, 0, 0, 0, top, right, bottom, left, 0, 0, 0, false);
    ASSERT_FALSE(board.IsCellPlayable(1, 3));
    Put(board, 1, 1, 1, 1, 1, 1);
    EXPECT_TRUE(board.ApplyGravity(0, 0, 30));
    EXPECT_TRUE(board.FindTileAtCell(1, 4, nullptr));
    EXPECT_EQ(board.GetTileCount(), 1);
}

TEST_F(MovesTest, EachDirectionMovesTilesAwayFromItsSide) {
    struct Case {
        int direction;
        Point to;
    };
    for (const Case c : {Case{0, {2, 3}}, Case{1, {1, 2}}, Case{2, {2, 1}}, Case{3, {3, 2}}}) {
        SCOPED_TRACE(c.direction);
        auto board = MakeLayoutBoard(16, true);
        Put(*board, 2, 2, 1, 2, 3, 1);
        int index = -1;
        ASSERT_TRUE(board->FindTileAtCell(2, 2, &index));
        // Only a falling tile can be held by its anchor.
        board->GetTile(index)->Anchor(false);
        // Direction 0 is downward, where the anchor holds the tile and nothing moves; the other
        // three ignore the anchor.
        EXPECT_EQ(board->ApplyGravity(c.direction, 0, 30), c.direction != 0);
        if (c.direction != 0) {
            EXPECT_TRUE(board->FindTileAtCell(c.to.x, c.to.y, nullptr));
        }
    }
    auto board = MakeLayoutBoard(16, true);
    Put(*board, 2, 2, 1, 2, 3, 1);
    EXPECT_FALSE(board->ApplyGravity(4, 0, 30));
    EXPECT_FALSE(board->ApplyGravity(-1, 0, 30));
    EXPECT_TRUE(board->FindTileAtCell(2, 2, nullptr));
}

TEST_F(MovesTest, OneCallClosesEveryGapOfALine) {
    auto board = MakeLayoutBoard(0, true);
    Put(*board, 1, 1, 1, 1, 1, 1);
    Put(*board, 3, 1, 2, 2, 2, 2);
    Put(*board, 5, 1, 3, 3, 3, 3);
    EXPECT_TRUE(board->ApplyGravity(3, 0, 30));
    // The tiles on 1, 3 and 5 must end on 3, 4 and 5. Moving each by a single cell would give 2, 4
    // and 5 and leave a gap on 3.
    for (int x = 3; x <= 5; ++x) EXPECT_TRUE(board->FindTileAtCell(x, 1, nullptr)) << x;
    EXPECT_FALSE(board->FindTileAtCell(1, 1, nullptr));
}

TEST_F(MovesTest, APushedTileSlidesLevelWithItsLineThenIn) {
    // Layout 0 as a Puzzle board: origin (388, 172); (1, 1) is taken and
    // column 2 is full from row 3.
    auto board = MakeLayoutBoard(0, true);
    Put(*board, 1, 1, 1, 1, 1, 1);
    Put(*board, 2, 3, 1, 1, 1, 1);
    Put(*board, 2, 4, 1, 1, 1, 1);
    std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, true);
    tile->SetPosition(580, 108);
    // With 64-pixel cells, x 580 is level with column 3. Column 1 is blocked at its entry, so
    // column 2 is chosen: the first step goes to x 516 = 388 + 2 * 64, the second down to y 300 =
    // 172 + 2 * 64, which is row 2.
    EXPECT_TRUE(board->PushTileIn(0, tile.get()));
    const auto* sequence = dynamic_cast<const Sequence*>(MainEffect(tile.get()));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->GetChildCount(), 2);
    Arrive(*tile);
    EXPECT_EQ(tile->GetPosition(), (Point{516, 300}));
    EXPECT_EQ(board->GetTileCount(), 3) << "the screen places it";

    // Already level with the line: a single eased move.
    std::unique_ptr<TileBase> level = board->NewTile(false, 0, false, true);
    level->SetPosition(516, 108);
    EXPECT_TRUE(board->PushTileIn(0, level.get()));
    EXPECT_NE(dynamic_cast<const EasedMove*>(MainEffect(level.get())), nullptr);
}

TEST_F(MovesTest, APushedTileStopsOnTheLastFreePlayableCell) {
    auto board = MakeLayoutBoard(0, true);
    struct Case {
        int side;
        Point entry;  // where the tile waits
        Point cell;   // where it must stop: the far end of the first line
    };
    // On the empty 5 by 4 board the first line is column 1 for sides 0 and 2, and row 1 for sides
    // 1 and 3.
    for (const Case c : {Case{0, {580, 108}, {1, 4}}, Case{1, {836, 332}, {1, 1}}, Case{2, {580, 556}, {1, 1}},
                         Case{3, {324, 332}, {5, 1}}}) {
        SCOPED_TRACE(c.side);
        std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, true);
        tile->SetPosition(c.entry.x, c.entry.y);
        ASSERT_TRUE(board->PushTileIn(c.side, tile.get()));
        Arrive(*tile);
        EXPECT_EQ(tile->GetPosition(), board->CellToPixel(c.cell.x, c.cell.y));
        Point cell;
        // The settle loop places a waiting tile by turning its position back into a cell, so the
        // stop must map to a playable one.
        ASSERT_TRUE(board->PixelToCell(tile->GetPosition().x, tile->GetPosition().y, cell));
        EXPECT_TRUE(board->IsCellPlayable(cell.x, cell.y));
    }
}

TEST_F(MovesTest, NoRoomNoPush) {
    auto board = MakeLayoutBoard(16, true);
    std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, true);
    EXPECT_FALSE(board->PushTileIn(0, nullptr));
    EXPECT_FALSE(board->PushTileIn(4, tile.get()));
    // Every line's entry cell taken from the top: the top row is full.
    for (int x = 1; x <= 3; ++x) Put(*board, x, 1, 1, 1, 1, 1);
    EXPECT_FALSE(board->PushTileIn(0, tile.get()));
    EXPECT_FALSE(tile->IsAnimating());
    EXPECT_TRUE(board->PushTileIn(2, tile.get())) << "from the bottom there is room";
}
