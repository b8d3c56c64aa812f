/*
 * Drives the square grid through placing, dropping, pairing off, removing and rotating tiles, and
 * through its searches for free cells, fitting pieces and border paths. Tests start from a fresh
 * board or well and usually fill it with Put, which by default does not resolve the new tile, so
 * ResolveTile can be called separately and its results read. Side colours live both in the tiles
 * and in the board's edge array, and the two must stay in step. Sides are numbered 0 north, 1
 * east, 2 south, 3 west; colour 0 is blank, and cells measure 64 by 64 pixels.
 */
#include <set>

#include "board/border_triangle.h"
#include "board/tile.h"
#include "tests/board/board_fixture.h"

namespace {

// Puts a tile of the given sides (north, east, south, west) on a cell.
TileBase* Put(CSquareGrid& board, int x, int y, std::array<int, 4> sides, bool resolve = false, int monster = 0) {
    std::unique_ptr<TileBase> tile = std::make_unique<Tile>(sides[0], sides[1], sides[2], sides[3], 0, false);
    tile->SetMonsterId(monster);
    // Taken before placing, because an accepted tile moves into the board and leaves the
    // unique_ptr empty. The returned pointer is good only while the board holds the tile.
    TileBase* raw = tile.get();
    EXPECT_TRUE(board.PlaceTile(tile, x, y, resolve, nullptr));
    return raw;
}

}  // namespace

using FittingTest = BoardTest;

TEST_F(FittingTest, PlacingRecordsTheSidesAndRefusesTakenOrUnplayableCells) {
    auto board = MakeLayoutBoard(16, false);
    TileBase* placed = Put(*board, 2, 2, {1, 2, 3, 4});
    EXPECT_EQ(placed->GetPosition(), board->CellToPixel(2, 2));
    for (int side = 0; side < 4; ++side) EXPECT_EQ(board->GetEdge(2, 2, side), side + 1);
    EXPECT_EQ(board->GetTileSerial(0), 1);

    // In turn: a taken cell, a cell of the border ring, a negative column and a cell far beyond
    // the playable 3 by 3.
    for (Point cell : {Point{2, 2}, Point{0, 2}, Point{-1, 2}, Point{9, 9}}) {
        std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, false);
        EXPECT_FALSE(board->PlaceTile(tile, cell.x, cell.y, false, nullptr));
        EXPECT_NE(tile, nullptr) << "a refused tile stays the caller's";
    }
    Put(*board, 1, 1, {1, 1, 1, 1});
    // The serial starts at 1 and grows only with accepted tiles, so the second accepted tile has
    // serial 2 in spite of the four refusals between.
    EXPECT_EQ(board->GetTileSerial(1), 2) << "refusals do not count";

    int index = -1;
    // Pixel offsets 10 and 63 both still belong to cell (2, 2), 63 being the last one before the
    // next row. The index found is 0 because that tile was placed first.
    EXPECT_TRUE(board->GetTileAtPixel(board->GetLeft() + 64 * 2 + 10, board->GetTop() + 64 * 2 + 63, &index));
    EXPECT_EQ(index, 0);
    Point cell;
    EXPECT_TRUE(board->GetTileCell(1, cell));
    EXPECT_EQ(cell, (Point{1, 1}));
    // Two tiles are on the board, so 2 is the first index past the end.
    EXPECT_FALSE(board->GetTileCell(2, cell));
    EXPECT_FALSE(board->GetTileCell(-1, cell));
}

TEST_F(FittingTest, DropTileUsesTheCellUnderTheCentre) {
    auto board = MakeLayoutBoard(16, false);
    std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, false);
    const Point cell = board->CellToPixel(3, 1);
    // The position is the tile's top left corner, so the centre lies at cell.x + 1, cell.y + 52.
    // That is just inside cell (3, 1), while the corner itself is still in column 2; choosing by
    // corner would give the wrong cell.
    tile->SetPosition(cell.x - 31, cell.y + 20);
    EXPECT_TRUE(board->DropTile(tile, false, nullptr));
    EXPECT_EQ(tile, nullptr);
    EXPECT_TRUE(board->FindTileAtCell(3, 1, nullptr));

    std::unique_ptr<TileBase> off = board->NewTile(false, 0, false, false);
    // The centre ends up 8 pixels left of the grid (-40 + 32), so no cell is under it and the
    // caller keeps the tile.
    off->SetPosition(board->GetLeft() - 40, board->GetTop());
    EXPECT_FALSE(board->DropTile(off, false, nullptr));
    EXPECT_NE(off, nullptr);
}

TEST_F(FittingTest, MatchingSidesPairOffAndScore) {
    auto board = MakeLayoutBoard(16, false);
    // Only the south side, 3, meets an equal side of the tile below. The lower tile's other three
    // sides face empty cells, so one pair is possible.
    TileBase* above = Put(*board, 2, 1, {1, 1, 3, 1});
    bool matched = false;
    std::unique_ptr<TileBase> tile = std::make_unique<Tile>(3, 2, 2, 2, 0, false);
    TileBase* below = tile.get();
    ASSERT_TRUE(board->PlaceTile(tile, 2, 2, false, nullptr));
    std::vector<Point> points;
    std::vector<int> colours, values;
    board->ResolveTile(2, 2, points, colours, values, &matched);
    EXPECT_TRUE(matched);
    EXPECT_EQ(colours, (std::vector<int>{3}));
    EXPECT_EQ(values, (std::vector<int>{2}));
    const Point at = board->CellToPixel(2, 2);
    // A pair is reported at the middle of the shared edge, here the top edge of cell (2, 2).
    EXPECT_EQ(points, (std::vector<Point>{{at.x + 32, at.y}}));
    // Pairing blanks both tiles and both entries of the edge array; if one of the four kept its
    // colour, the same edge could be matched or drawn differently later.
    EXPECT_EQ(SidesOf(*below)[0], 0);
    EXPECT_EQ(SidesOf(*above)[2], 0);
    EXPECT_EQ(board->GetEdge(2, 2, 0), 0);
    EXPECT_EQ(board->GetEdge(2, 1, 2), 0);
    // Taking the points also resets them, hence 0 on the second call. The match is worth 2 and
    // goes to the Stacks points alone.
    EXPECT_EQ(board->TakeStacksPoints(), 2);
    EXPECT_EQ(board->TakeStacksPoints(), 0);
    EXPECT_EQ(board->TakePuzzlePoints(), 0);
}

TEST_F(FittingTest, ResolveOrderIsNorthSouthWestEastWithDoublingPoints) {
    struct Case {
        std::array<int, 4> centre;
        int blankOnNeighbours;  // 0: the neighbours match in colour; else their facing sides are blank
        std::vector<int> values;
    };
    // The first pair is worth 2 for equal colours or 1 for a colour against a blank, and the value
    // doubles with each further pair of the same call: 2, 4, 8, 16 or 1, 2, 4, 8.
    const Case cases[] = {{{1, 2, 3, 4}, 0, {2, 4, 8, 16}}, {{1, 2, 3, 4}, 1, {1, 2, 4, 8}}};
    for (const Case& c : cases) {
        auto board = MakeLayoutBoard(16, false);
        const auto facing = [&](int colour) { return c.blankOnNeighbours ? 0 : colour; };
        // Only the side turned to the centre varies: south for the tile above, north for the one
        // below, east for the left one, west for the right one. The other sides are 5, a colour
        // the centre lacks. The centre goes in last, so its four neighbours are present when it is
        // resolved.
        Put(*board, 2, 1, {5, 5, facing(1), 5});
        Put(*board, 2, 3, {facing(3), 5, 5, 5});
        Put(*board, 1, 2, {5, facing(4), 5, 5});
        Put(*board, 3, 2, {5, 5, 5, facing(2)});
        Put(*board, 2, 2, c.centre);
        std::vector<Point> points;
        std::vector<int> colours, values;
        board->ResolveTile(2, 2, points, colours, values, nullptr);
        EXPECT_EQ(values, c.values);
        // The colours are those of the centre's sides in resolving order, north 1, south 3, west
        // 4, east 2, and stay the same when the neighbours are blank.
        EXPECT_EQ(colours, (std::vector<int>{1, 3, 4, 2}));
        const Point at = board->CellToPixel(2, 2);
        EXPECT_EQ(points, (std::vector<Point>{
                              {at.x + 32, at.y}, {at.x + 32, at.y + 64}, {at.x, at.y + 32}, {at.x + 64, at.y + 32}}));
    }
}

TEST_F(FittingTest, BlankPairsEmptyCellsAndBorderTriangles) {
    auto board = MakeLayoutBoard(16, false);
    // North faces the blank border triangle of (1, 0): it pairs and hides it;
    // west faces the blank one of (0, 1) but is blank itself: no pair.
    Put(*board, 1, 1, {4, 0, 0, 0});
    std::vector<Point> points;
    std::vector<int> colours, values;
    board->ResolveTile(1, 1, points, colours, values, nullptr);
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_EQ(colours, (std::vector<int>{4}));
    int triangle = -1;
    // Side 2 of the triangle's cell (1, 0) is the one turned down to the tile at (1, 1).
    ASSERT_TRUE(board->FindBorderTriangle(1, 0, 2, &triangle));
    EXPECT_EQ(board->GetBorderTriangle(triangle)->GetShownColour(), 0);

    // A coloured side next to an empty cell never pairs; blank against blank neither.
    Put(*board, 3, 3, {0, 5, 6, 0});
    // The vectors still hold the previous result. ResolveTile replaces it, otherwise the values
    // here would be 1, 1, 2. South 6 pairs first for 1, then east 5 for 2.
    board->ResolveTile(3, 3, points, colours, values, nullptr);
    EXPECT_EQ(values, (std::vector<int>{1, 2})) << "south and east face blank border triangles";
    Put(*board, 2, 1, {0, 7, 0, 0});
    // East 7 faces the empty cell (3, 1), and the blank north and west sides face blanks, so the
    // result is emptied.
    board->ResolveTile(2, 1, points, colours, values, nullptr);
    EXPECT_EQ(values, (std::vector<int>{}));

    // The lookup that succeeded above reports false when given no index to fill, so it cannot
    // serve as a plain existence test in the way FindTileAtCell does.
    EXPECT_FALSE(board->FindBorderTriangle(1, 0, 2, nullptr));
}

TEST_F(FittingTest, RemovingATileBlanksItsCell) {
    auto board = MakeLayoutBoard(16, false);
    Put(*board, 2, 2, {1, 2, 3, 4});
    EXPECT_EQ(board->RemoveTileAt(1, 1), nullptr);
    std::unique_ptr<TileBase> taken = board->RemoveTileAt(2, 2);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(board->GetTileCount(), 0);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(board->GetEdge(2, 2, side), 0);

    Put(*board, 1, 1, {1, 1, 1, 1}, false, 7);
    Put(*board, 2, 1, {1, 1, 1, 1});
    Put(*board, 3, 1, {1, 1, 1, 1}, false, 7);
    std::vector<int> counts;
    board->CountTilesPerMonster(counts);
    // The vector is indexed by monster id: slot 7 holds the two tiles at (1, 1) and (3, 1). Id 0
    // marks a tile of no monster, so the tile at (2, 1) is not counted in slot 0.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2}));
    std::vector<std::unique_ptr<TileBase>> monster;
    // The removed tiles pass to the caller's vector and their cells go blank, so only the tile at
    // (2, 1) is left to be rotated.
    board->RemoveMonsterTiles(7, monster);
    EXPECT_EQ(monster.size(), 2u);
    EXPECT_EQ(board->GetTileCount(), 1);
    EXPECT_EQ(board->GetEdge(3, 1, 0), 0);
    EXPECT_FALSE(board->RotateTileAt(3, 1));
    EXPECT_TRUE(board->RotateTileAt(2, 1));
}

TEST_F(FittingTest, BorderColoursWithAndWithoutContrast) {
    auto well = MakeWell(7, 3, 4, 2, 3);
    // The tile stands in the bottom left corner of the well: its west side 2 equals the left
    // wall's colour and its blank south side lies on the floor of colour 4.
    Put(*well, 1, 8, {1, 1, 0, 2});
    well->ApplyBorderColours(false);
    EXPECT_EQ(well->GetEdge(0, 8, 1), 2);
    EXPECT_EQ(well->GetEdge(1, 9, 0), 4);

    well->ApplyBorderColours(true);
    int left = -1, floor = -1, upper = -1, right = -1;
    ASSERT_TRUE(well->FindBorderTriangle(0, 8, 1, &left));
    ASSERT_TRUE(well->FindBorderTriangle(1, 9, 0, &floor));
    ASSERT_TRUE(well->FindBorderTriangle(0, 7, 1, &upper));
    ASSERT_TRUE(well->FindBorderTriangle(6, 8, 3, &right));
    // Facing its own colour, or a blank side: blank and hidden.
    EXPECT_EQ(well->GetEdge(0, 8, 1), 0);
    EXPECT_EQ(well->GetBorderTriangle(left)->GetShownColour(), 0);
    EXPECT_EQ(well->GetEdge(1, 9, 0), 0);
    EXPECT_EQ(well->GetBorderTriangle(floor)->GetShownColour(), 0);
    // Facing an empty cell: it keeps its colour.
    EXPECT_EQ(well->GetEdge(0, 7, 1), 2);
    EXPECT_EQ(well->GetBorderTriangle(upper)->GetShownColour(), 2);
    EXPECT_EQ(well->GetEdge(6, 8, 3), 3);

    // Without the flag the walls show their colours again.
    well->ApplyBorderColours(false);
    // Hiding a wall colour does not lose it: the 2 blanked by the contrast pass comes back,
    // although the tile beside it has not moved.
    EXPECT_EQ(well->GetEdge(0, 8, 1), 2);
    EXPECT_EQ(well->GetBorderTriangle(left)->GetShownColour(), 2);
}

TEST_F(FittingTest, MismatchedEdgesIgnoreBlanksBlacksAndEmptyCells) {
    auto board = MakeLayoutBoard(16, false);
    // The stale point shows that the search empties its output first. A true result means that no
    // mismatch was found.
    std::vector<Point> points{{1, 1}};
    EXPECT_TRUE(board->FindMismatchedEdges(points));
    EXPECT_TRUE(points.empty());

    // Edges are set directly, without tiles. Below (2, 1), 2 meets 3, and between (2, 3) and (3,
    // 3), 7 meets 4: these two are reported, once per shared edge. The 1000 against 5 and the
    // blank against 6 are skipped, as are edges whose other side was left blank.
    board->SetEdge(2, 1, 2, 2);
    board->SetEdge(2, 2, 0, 3);
    board->SetEdge(1, 1, 1, 1000);
    board->SetEdge(2, 1, 3, 5);
    board->SetEdge(2, 2, 1, 0);
    board->SetEdge(3, 2, 3, 6);
    board->SetEdge(3, 3, 3, 4);
    board->SetEdge(2, 3, 1, 7);
    EXPECT_FALSE(board->FindMismatchedEdges(points));
    const int ox = board->GetLeft();
    const int oy = board->GetTop();
    EXPECT_EQ(points, (std::vector<Point>{{ox + 2 * 64 + 32, oy + 64 + 64}, {ox + 2 * 64 + 64, oy + 3 * 64 + 32}}));
}

TEST_F(FittingTest, FallingTileTestOnTheWell) {
    auto well = MakeWell(7);
    // The fixed pixel columns below depend on this left edge: x 300 is 16 pixels in, column 0 and
    // so a wall, while 350 and 400 are 66 and 116 pixels in, column 1.
    ASSERT_EQ(well->GetLeft(), 284);
    std::unique_ptr<TileBase> tile = well->NewTile(false, 0, false, false);
    // Turns a bottom centre into the top left corner that SetPosition takes, since the tests name
    // the spot where the falling tile would touch.
    const auto bottomCentreAt = [&](int x, int y) { tile->SetPosition(x - 32, y - 64); };
    bottomCentreAt(400, 150);
    EXPECT_TRUE(well->CanTileBeAt(tile.get())) << "above the well, inside its columns";
    bottomCentreAt(300, 150);
    EXPECT_FALSE(well->CanTileBeAt(tile.get())) << "above a wall";
    bottomCentreAt(400, 760);
    EXPECT_FALSE(well->CanTileBeAt(tile.get())) << "on the bottom edge";
    bottomCentreAt(400, 700);
    EXPECT_FALSE(well->CanTileBeAt(tile.get())) << "in the floor row";
    bottomCentreAt(400, 600);
    EXPECT_TRUE(well->CanTileBeAt(tile.get()));
    Put(*well, 1, 7, {1, 1, 1, 1});
    bottomCentreAt(350, 620);
    EXPECT_FALSE(well->CanTileBeAt(tile.get())) << "on a taken cell";
    EXPECT_FALSE(well->CanTileBeAt(nullptr));

    EXPECT_EQ(well->GetTopPlayableRow(), 1);
    EXPECT_EQ(well->GetTopRowFirstColumn(), 1);
    EXPECT_EQ(well->GetTopRowLastColumn(), 5);
}

TEST_F(FittingTest, BorderPathFollowsTheRing) {
    auto board = MakeLayoutBoard(0);
    std::vector<Point> points;
    std::vector<int> sides;
    ASSERT_TRUE(board->GetBorderPath(3, 0, 3, 5, points, sides));
    // The walk runs clockwise and steps from (5, 0) straight to (6, 1), as the corner (6, 0) has
    // no side turned to a playable cell. The sides recorded point inwards: south along the top,
    // west down the right, north along the bottom.
    const Point cells[] = {{3, 0}, {4, 0}, {5, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {5, 5}, {4, 5}, {3, 5}};
    ASSERT_EQ(points.size(), std::size(cells));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point pixel = board->CellToPixel(cells[i].x, cells[i].y);
        EXPECT_EQ(points[i], (Point{pixel.x + 32, pixel.y + 32}));
    }
    EXPECT_EQ(sides, (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 0, 0, 0}));

    // Equal start and target give a single point, not a full round.
    ASSERT_TRUE(board->GetBorderPath(2, 5, 2, 5, points, sides));
    EXPECT_EQ(points.size(), 1u);
    EXPECT_FALSE(board->GetBorderPath(2, 2, 3, 5, points, sides)) << "not a border cell";
    EXPECT_TRUE(points.empty());
}

TEST_F(FittingTest, BorderPathThatNeverReachesItsTargetFails) {
    // Layout 3 has an inner ring apart from the outer one.
    auto board = MakeLayoutBoard(3);
    std::vector<Point> points;
    std::vector<int> sides;
    EXPECT_FALSE(board->GetBorderPath(1, 0, 3, 3, points, sides));
    // The walk stops after as many steps as the board has border triangles, which bounds it when
    // the target is on another ring. Unlike a start that is no border cell, this failure leaves
    // the points filled.
    EXPECT_EQ(static_cast<int>(points.size()), board->GetBorderTriangleCount()) << "the points walked stay";
}

TEST_F(FittingTest, RandomFreeCellWantsOpenCells) {
    auto board = MakeLayoutBoard(16, false);
    Put(*board, 2, 2, {2, 2, 2, 2});
    // With the centre tile's sides all 2, the four cells beside it touch a colour and are not
    // open; the corners touch only blank borders and empty cells.
    const std::set<std::pair<int, int>> corners = {{1, 1}, {3, 1}, {1, 3}, {3, 3}};
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 40; ++i) {
        const Point cell = board->FindRandomFreeCell(0);
        EXPECT_TRUE(corners.count({cell.x, cell.y})) << cell.x << "," << cell.y;
        seen.insert({cell.x, cell.y});
    }
    EXPECT_EQ(seen, corners);
    bool edgeCell = false;
    for (int i = 0; i < 60; ++i) {
        // With key colour 2 the cells beside the centre count as open too, so a cell outside the
        // corners must turn up.
        const Point cell = board->FindRandomFreeCell(2);
        edgeCell = edgeCell || !corners.count({cell.x, cell.y});
    }
    EXPECT_TRUE(edgeCell) << "a key colour is accepted as open";
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            if (x != 2 || y != 2) Put(*board, x, y, {1, 1, 1, 1});
        }
    }
    // A full board yields (0, 0), which is a border cell and so cannot be confused with a free
    // one.
    EXPECT_EQ(board->FindRandomFreeCell(0), (Point{0, 0}));
}

TEST_F(FittingTest, FittingPiecePrefersAWholeMonster) {
    auto board = MakeLayoutBoard(16, false);
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            const bool monster = (x == 2 && y == 1) || (x == 3 && y == 2) || (x == 3 && y == 3);
            Put(*board, x, y, {1, 1, 1, 1}, false, monster ? 4 : 0);
        }
    }
    bool isMonster = false;
    EXPECT_EQ(board->FindFittingPiece(&isMonster), board->CellToPixel(3, 2));
    EXPECT_TRUE(isMonster);

    std::vector<std::unique_ptr<TileBase>> removed;
    board->RemoveMonsterTiles(4, removed);
    board->RebuildEdgeArray(false);
    // Only the single tiles away from the emptied cells fit; the last found wins.
    EXPECT_EQ(board->FindFittingPiece(&isMonster), board->CellToPixel(1, 3));
    EXPECT_FALSE(isMonster);
}
