/*
 * Checks the fixed shape of a board: which cells are playable, where the border triangles stand,
 * how the border ring links up, and how pixels map to cells. The numbered layouts are held against
 * a table, with two helpers that turn the ring's slots into an index map and measure its closed
 * loops. Other tests use Stacks wells and hand-made border lists for cases the layouts do not
 * have, such as an open top or cells off the grid. The last test avoids the fixture on purpose,
 * because it needs a board without a renderer.
 */
#include <algorithm>
#include <map>
#include <set>

#include "board/border_triangle.h"
#include "tests/board/board_fixture.h"

namespace {

// What one layout number must produce. Rows and columns include the border cells, so playable is
// smaller than their product.
struct LayoutCase {
    int layout;
    int rows;
    int columns;
    int playable;
    std::vector<int> ringCycles;  // lengths of the closed loops of the ring, sorted
};

// Layout 16 is the easiest to check by hand: 5 by 5 cells with a border all round leave 3 by 3 = 9
// playable cells, and three triangles on each of four sides make one ring of 12. Rows with two
// ring lengths have two separate loops.
const LayoutCase kLayouts[] = {
    {0, 6, 7, 20, {18}},       {1, 8, 9, 42, {26}},        {2, 7, 10, 36, {30}}, {3, 8, 8, 32, {8, 24}},
    {4, 8, 10, 40, {36}},      {5, 9, 7, 23, {24}},        {6, 9, 9, 28, {28}},  {7, 9, 9, 33, {28}},
    {8, 5, 11, 27, {24}},      {9, 7, 11, 26, {28}},       {10, 7, 8, 26, {22}}, {11, 10, 10, 40, {32}},
    {12, 6, 12, 32, {16, 16}}, {13, 10, 11, 41, {12, 38}}, {14, 8, 9, 30, {26}}, {15, 9, 11, 39, {40}},
    {16, 5, 5, 9, {12}},       {17, 8, 9, 30, {38}},       {18, 8, 9, 32, {26}}, {19, 9, 9, 29, {28}},
    {20, 8, 10, 30, {28}},     {21, 9, 11, 41, {40}},      {22, 9, 9, 33, {28}}, {23, 9, 10, 42, {36}},
    {24, 9, 9, 43, {36}},
};

// The ring as a map from each slot to the slot of its successor; -1 where no
// slot matches the successor.
std::vector<int> RingSuccessors(const CSquareGrid& board) {
    std::vector<int> next(board.GetRingSlotCount(), -1);
    for (int i = 0; i < board.GetRingSlotCount(); ++i) {
        const CSquareGrid::RingSlot slot = board.GetRingSlot(i);
        for (int j = 0; j < board.GetRingSlotCount(); ++j) {
            const CSquareGrid::RingSlot other = board.GetRingSlot(j);
            // Position alone is not enough: a cell in two border lists has two slots at the same
            // pixel, told apart only by direction.
            if (other.position == slot.nextPosition && other.direction == slot.nextDirection) {
                next[i] = j;
                break;
            }
        }
    }
    return next;
}

// Follows each unvisited slot until it meets a visited one or -1. For {1, 2, 0, 4, 3} it walks
// 0-1-2 and 3-4 and returns {2, 3}. The lengths are true loops only when the map is a permutation;
// otherwise a tail running into a visited slot would be counted as a loop of its own.
std::vector<int> CycleLengths(const std::vector<int>& next) {
    std::vector<int> lengths;
    std::vector<bool> seen(next.size(), false);
    for (std::size_t start = 0; start < next.size(); ++start) {
        if (seen[start]) continue;
        int length = 0;
        // The test for i >= 0 must come first, since -1 would index outside seen.
        for (int i = static_cast<int>(start); i >= 0 && !seen[i]; i = next[i]) {
            seen[i] = true;
            ++length;
        }
        lengths.push_back(length);
    }
    // Sorted so that the result does not depend on which slot the board lists first.
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

}  // namespace

TEST_F(BoardTest, EveryLayoutGivesItsPlayableCellsAndClosedBorderRings) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.layout);
        // Values no layout has, so a number that BuildBoardLayout does not know would show up at
        // once in the two checks below.
        int rows = -7;
        int columns = -7;
        std::vector<Point> top, right, bottom, left;
        BuildBoardLayout(c.layout, rows, columns, top, right, bottom, left);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);

        const auto board = MakeLayoutBoard(c.layout);
        EXPECT_EQ(board->CountPlayableCells(), c.playable);
        // One triangle per list entry: a cell in two lists has two.
        EXPECT_EQ(board->GetBorderTriangleCount(),
                  static_cast<int>(top.size() + right.size() + bottom.size() + left.size()));

        const std::vector<int> next = RingSuccessors(*board);
        // These two checks come before CycleLengths because its result relies on them: no slot
        // without a successor, and no two slots sharing one.
        EXPECT_EQ(std::count(next.begin(), next.end(), -1), 0);
        EXPECT_EQ(std::set<int>(next.begin(), next.end()).size(), next.size()) << "successors are a permutation";
        EXPECT_EQ(CycleLengths(next), c.ringCycles);
        for (int i = 0; i < board->GetRingSlotCount(); ++i) {
            // A slot that finds no neighbour names itself as successor, as the open well further
            // down shows. That still passes as a permutation, so it needs its own check.
            EXPECT_NE(next[i], i) << "a layout triangle always has a successor";
        }
    }
}

TEST_F(BoardTest, LayoutZeroCellsTrianglesAndRing) {
    const auto board = MakeLayoutBoard(0);
    // Layout 0 is 7 columns by 6 rows, so these are its four corners.
    for (Point corner : {Point{0, 0}, Point{6, 0}, Point{0, 5}, Point{6, 5}}) {
        EXPECT_EQ(board->GetCellKind(corner.x, corner.y), CSquareGrid::kCellKindOutside);
    }
    std::map<int, int> perSide;
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) {
        ++perSide[board->GetBorderTriangle(i)->GetDirection()];
    }
    // The direction is the side of the border cell that faces the play area: 0 north, 1 east, 2
    // south, 3 west. The top wall therefore counts under 2 and the left wall under 1. The 5 + 4 +
    // 5 + 4 triangles make the ring of 18 in the table.
    EXPECT_EQ(perSide, (std::map<int, int>{{0, 5}, {1, 4}, {2, 5}, {3, 4}}));

    const Point origin{board->GetOriginX(), board->GetOriginY()};
    // The fixture centres on (612, 364): 612 - 7 * 32 = 388 and 364 - 6 * 32 = 172.
    EXPECT_EQ(origin, (Point{388, 172}));
    // Finds a slot by cell and direction. A miss is recorded as a failure and gives back a default
    // slot, so the remaining checks still run.
    const auto slotAt = [&](Point cell, int direction) {
        for (int i = 0; i < board->GetRingSlotCount(); ++i) {
            const auto slot = board->GetRingSlot(i);
            if (slot.position == board->CellToPixel(cell.x, cell.y) && slot.direction == direction) return slot;
        }
        ADD_FAILURE() << "no slot";
        return CSquareGrid::RingSlot{};
    };
    // The ring runs clockwise on screen: along the top wall from (1, 0) to (2, 0), and at its
    // right end from (5, 0) down to (6, 1), where the direction changes to 3.
    EXPECT_EQ(slotAt({1, 0}, 2).nextPosition, board->CellToPixel(2, 0));
    EXPECT_EQ(slotAt({1, 0}, 2).nextDirection, 2);
    EXPECT_EQ(slotAt({5, 0}, 2).nextPosition, board->CellToPixel(6, 1));
    EXPECT_EQ(slotAt({5, 0}, 2).nextDirection, 3);
    // The triangles stand at their cells' top-left pixels.
    EXPECT_EQ(board->GetBorderTriangle(0)->GetPosition(), board->CellToPixel(0, 1));
}

TEST_F(BoardTest, OneCellWallsBetweenPlayableParts) {
    // (5, 2) of layout 13 is in both the left and the right list.
    const auto board = MakeLayoutBoard(13);
    // One border cell separates two playable ones, so it needs a triangle towards each of them.
    EXPECT_TRUE(board->IsBorderCell(5, 2));
    EXPECT_TRUE(board->IsCellPlayable(4, 2));
    EXPECT_TRUE(board->IsCellPlayable(6, 2));

    // Layout 21 has 9 rows, and the last one, row 8, holds neither border nor playable cells: the
    // stated size may be larger than the shape.
    const auto wide = MakeLayoutBoard(21);
    for (int x = 0; x < wide->GetColumns(); ++x) {
        EXPECT_EQ(wide->GetCellKind(x, 8), CSquareGrid::kCellKindOutside);
    }
}

// 25 is the first number past the table. The sizes and the entry already in the top list must
// survive, so a caller cannot rely on the lists being emptied for it.
TEST_F(BoardTest, UnknownLayoutNumbersLeaveEverythingAsItWas) {
    for (int number : {25, 99, -1}) {
        int rows = 3;
        int columns = 4;
        std::vector<Point> top{{9, 9}}, right, bottom, left;
        BuildBoardLayout(number, rows, columns, top, right, bottom, left);
        EXPECT_EQ(rows, 3);
        EXPECT_EQ(columns, 4);
        EXPECT_EQ(top.size(), 1u);
        EXPECT_TRUE(right.empty() && bottom.empty() && left.empty());
    }
}

TEST_F(BoardTest, StacksWellsHaveWallsAndFloorButNoTop) {
    const auto well = MakeWell(7);
    // A well of 7 columns has 40 playable cells and one of 9 has 56, so each extra column adds 8.
    EXPECT_EQ(well->CountPlayableCells(), 40);
    EXPECT_EQ(well->GetBorderTriangleCount(), 22);
    EXPECT_EQ(well->GetCellKind(3, 0), CSquareGrid::kCellKindOutside);
    // Both widths share one centre: 284 + 7 * 32 and 220 + 9 * 32 are both 508.
    EXPECT_EQ(well->GetLeft(), 284);
    for (int i = 0; i < well->GetBorderTriangleCount(); ++i) {
        EXPECT_NE(well->GetBorderTriangle(i)->GetDirection(), 2) << "no top list, no south triangles";
    }
    // The top triangle of the left wall finds no successor: it is its own.
    const auto slot = well->GetRingSlot(0);
    // Slot 0 is the top of the left wall. With no top border there is nothing for it to link to,
    // so its successor is itself.
    EXPECT_EQ(slot.position, well->CellToPixel(0, 1));
    EXPECT_EQ(slot.direction, 1);
    EXPECT_EQ(slot.nextPosition, slot.position);
    EXPECT_EQ(slot.nextDirection, 1);

    EXPECT_EQ(MakeWell(9)->CountPlayableCells(), 56);
    EXPECT_EQ(MakeWell(9)->GetLeft(), 220);
}

TEST_F(BoardTest, BorderCellsOutsideTheGridAreLeftOut) {
    // A corrupt list must not reach past the cell arrays.
    const std::vector<Point> top{{1, 0}, {7, 0}, {-1, 0}};
    const std::vector<Point> right{{2, 1}, {2, 40}};
    const std::vector<Point> bottom{{1, 2}};
    const std::vector<Point> left{{0, 1}, {0, -3}};
    // Of the seven listed cells, (7, 0), (-1, 0), (2, 40) and (0, -3) lie off this 3 by 3 grid,
    // while one cell in each list is valid. The colours 1 to 4 belong to top, right, bottom and
    // left.
    CSquareGrid board(3, 3, 0, 0, 3, 1, 2, 3, 4, top, right, bottom, left, 0, 0, 0, false);
    EXPECT_EQ(board.CountPlayableCells(), 1);
    EXPECT_EQ(board.GetBorderTriangleCount(), 4);
    EXPECT_FALSE(board.IsBorderCell(7, 0));
    EXPECT_FALSE(board.IsBorderCell(-1, 0));
    // Each wall's colour sits on the side facing the single playable cell, (1, 1): south for the
    // top wall, west for the right, north for the bottom, east for the left.
    EXPECT_EQ(board.GetEdge(1, 0, 2), 1);
    EXPECT_EQ(board.GetEdge(2, 1, 3), 2);
    EXPECT_EQ(board.GetEdge(1, 2, 0), 3);
    EXPECT_EQ(board.GetEdge(0, 1, 1), 4);
}

TEST_F(BoardTest, GeometryAndPixelLookup) {
    const auto board = MakeLayoutBoard(0);
    // An impossible cell, to show that a failed lookup leaves the output as it was.
    Point cell{-5, -5};
    EXPECT_FALSE(board->PixelToCell(387, 200, cell)) << "one pixel left of the board";
    EXPECT_FALSE(board->PixelToCell(388 + 7 * 64, 200, cell)) << "the right edge is outside";
    EXPECT_FALSE(board->PixelToCell(400, 171, cell));
    EXPECT_EQ(cell, (Point{-5, -5}));
    ASSERT_TRUE(board->PixelToCell(388, 172, cell));
    EXPECT_EQ(cell, (Point{0, 0}));
    // The last pixel of column 3: 388 + 192 + 63 = 643. One more would be column 4, because cells
    // include their left and top edges but not their right and bottom ones.
    ASSERT_TRUE(board->PixelToCell(388 + 64 * 3 + 63, 172 + 64 * 2, cell));
    EXPECT_EQ(cell, (Point{3, 2}));

    EXPECT_EQ(board->CellToPixel(2, 3), (Point{388 + 128, 172 + 192}));
    EXPECT_EQ(board->GetColumnX(2), 516);
    EXPECT_EQ(board->GetTop(), 172);
    EXPECT_EQ(board->GetBottom(), 172 + 6 * 64);
    EXPECT_EQ(board->GetRight(), 836);
    EXPECT_EQ(board->GetRightBound(), 836);
    EXPECT_EQ(board->GetCellSize(), 64);

    // Blocked covers cells off the grid as well as border cells, while IsBorderCell below answers
    // false for anything off the grid.
    EXPECT_TRUE(board->IsCellBlocked(-1, 2)) << "negative cells are blocked, not an index error";
    EXPECT_TRUE(board->IsCellBlocked(7, 2));
    EXPECT_TRUE(board->IsCellBlocked(0, 2)) << "border cell";
    EXPECT_FALSE(board->IsCellBlocked(1, 2));
    EXPECT_FALSE(board->IsBorderCell(-1, 0));
    EXPECT_FALSE(board->IsBorderCell(0, 99));
}

TEST_F(BoardTest, BoardLoadsAndUnloadsItsSounds) {
    SoundManager& sounds = engine_.GetSoundManager();
    {
        // The inner block ends the board's life before the second loop, which needs the destructor
        // to have run.
        const auto board = MakeLayoutBoard(16);
        for (const char* name : {"Explosion", "Pop1", "Pop2", "Pop3", "Pop4", "Line"}) {
            EXPECT_TRUE(sounds.IsLoaded(name)) << name;
        }
    }
    for (const char* name : {"Explosion", "Pop1", "Pop4", "Line"}) {
        EXPECT_FALSE(sounds.IsLoaded(name)) << name;
    }
}

TEST(BoardWithoutRenderer, BuildsCellsAndRingWithoutSprites) {
    // A precondition of the whole test: the renderer is a global, so an engine left over from an
    // earlier test would make the checks below meaningless.
    ASSERT_EQ(g_Renderer, nullptr);
    int rows = 0;
    int columns = 0;
    std::vector<Point> top, right, bottom, left;
    BuildBoardLayout(0, rows, columns, top, right, bottom, left);
    CSquareGrid board(columns, rows, 388, 172, 3, 0, 0, 0, 0, top, right, bottom, left, 0, 0, 0, true);
    EXPECT_EQ(board.CountPlayableCells(), 20);
    EXPECT_EQ(board.GetRingSlotCount(), 18);
    EXPECT_EQ(board.GetBorderTriangle(0)->GetHolderCount(), 0);
    // (0, 0) is an outside corner of layout 0 and must be refused, so only the tile at (1, 1) is
    // counted.
    EXPECT_FALSE(board.CreateTileAt(0, 0, true));
    EXPECT_TRUE(board.CreateTileAt(1, 1, true)) << "a tile without sprites still goes on the board";
    EXPECT_EQ(board.GetTileCount(), 1);
}
