// Judging tiles one at a time: matching a placed tile against its
// neighbours, the border colours in the edge array, the searches of the
// Monsters and Stacks screens, and the Puzzle clock's path along the ring.

#include <algorithm>

#include "board/border_triangle.h"
#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/random.h"

// Clears the three output lists first, so they are empty when the cell has no tile. Entry i in
// each describes the same match. matched may be null and is only ever set to true, so the caller
// must initialise it.
void CSquareGrid::ResolveTile(int x, int y, std::vector<Point>& points, std::vector<int>& colours,
                              std::vector<int>& pointValues, bool* matched) {
    points.clear();
    colours.clear();
    pointValues.clear();
    int index = 0;
    if (!FindTileAtCell(x, y, &index)) {
        return;
    }
    TileBase& tile = *tiles_[index];
    int multiplier = 1;
    constexpr int kResolveOrder[4] = {0, 2, 3, 1};  // north, south, west, east
    for (int side : kResolveOrder) {
        const int own = EdgeIndex(x, y, side);
        const int facing = FacingEdgeIndex(x, y, side);
        const int t = edges_[own];
        // Black never matches, and a side on the grid edge has nothing to match.
        if (t == kBlackSide || facing < 0) continue;
        const int f = edges_[facing];
        if (f == kBlackSide) continue;
        if (!(t == f || t == 0 || f == 0) || (t == 0 && f == 0)) continue;

        const int nx = x + kSideDx[side];
        const int ny = y + kSideDy[side];
        const int opposite = (side + 2) % 4;
        int partnerTile = 0;
        int partnerTriangle = 0;
        const bool hasTile = FindTileAtCell(nx, ny, &partnerTile);
        // A blank side passes the colour test against an empty cell's -1 as well. This line
        // rejects it, since a match needs a real tile or a border triangle on the other side.
        if (!hasTile && !FindBorderTriangle(nx, ny, opposite, &partnerTriangle)) continue;

        const Point at = tile.GetPosition();
        const Size size = tile.GetSize();
        // Effects appear at the middle of the matching side: a 64 by 64 tile at (100,200) gives
        // north (132,200), east (164,232), south (132,264) and west (100,232).
        const Point midPoints[4] = {{at.x + size.width / 2, at.y},
                                    {at.x + size.width, at.y + size.height / 2},
                                    {at.x + size.width / 2, at.y + size.height},
                                    {at.x, at.y + size.height / 2}};
        points.push_back(midPoints[side]);
        colours.push_back(f != 0 ? f : t);
        if (matched != nullptr) *matched = true;
        // Two coloured sides are worth 2, a coloured side against a blank one 1.
        const int value = t != 0 && f != 0 ? 2 : 1;

        // The tile or triangle and the edge array are blanked together and must stay in step. Two
        // blanks do not match, so the same pair cannot score again when the neighbour is resolved.
        tile.ClearSide(side);
        edges_[own] = 0;
        if (hasTile) {
            tiles_[partnerTile]->ClearSide(opposite);
        } else {
            borderTriangles_[partnerTriangle]->Hide();
        }
        edges_[facing] = 0;

        // Each further match of the same tile is worth twice the one before.
        stacksPoints_ += value * multiplier;
        // For a coloured pair, then a half-blank one, then another coloured pair, the values are
        // 2, 2 and 8, adding 12 to stacksPoints_.
        pointValues.push_back(value * multiplier);
        multiplier *= 2;
    }
}

// The first loop shows the triangles and brings their cells up to date; the second writes their
// colours to the edge array from those cells. When keepOnlyContrasting is set, the tile sides must
// already be in the array, as they are compared with the walls.
void CSquareGrid::ApplyBorderColours(bool keepOnlyContrasting) {
    for (std::size_t i = 0; i < borderTriangles_.size(); ++i) {
        BorderTriangle& triangle = *borderTriangles_[i];
        // A triangle shows the colour of the border it points away from.
        const int borderColours[4] = {bottomColour_, leftColour_, topColour_, rightColour_};
        if (borderColours[triangle.GetDirection()] != 0) {
            triangle.Show();
        }
        // The ring turns, so the triangle's cell is read from where it stands;
        // a triangle without sprites has no place of its own and keeps its cell.
        Point cell;
        if (triangle.GetHolderCount() > 0) {
            const Point at = triangle.GetPosition();
            if (PixelToCell(at.x, at.y, cell)) borderTriangleCells_[i] = cell;
        }
    }
    for (std::size_t i = 0; i < borderTriangles_.size(); ++i) {
        BorderTriangle& triangle = *borderTriangles_[i];
        const Point cell = borderTriangleCells_[i];
        const int direction = triangle.GetDirection();
        const int value = triangle.GetShownColour();
        if (!keepOnlyContrasting) {
            SetEdge(cell.x, cell.y, direction, value);
            continue;
        }
        // Only a wall that contrasts with what it faces keeps its colour: a
        // blank side or a side of its own colour makes it blank and hidden.
        const int facingIndex = FacingEdgeIndex(cell.x, cell.y, direction);
        // -1 stands for no facing side and counts as contrast. A wall of colour 3 stays against 2
        // or -1, and is blanked and hidden against 3 or 0.
        const int facing = facingIndex >= 0 ? edges_[facingIndex] : -1;
        if (facing != 0 && facing != value) {
            SetEdge(cell.x, cell.y, direction, value);
        } else {
            SetEdge(cell.x, cell.y, direction, 0);
            triangle.Hide();
        }
    }
}

// The order matters: everything is reset to -1, then tiles write their sides, then borders are
// applied, because contrasting walls are judged against the tiles. Resolving afterwards also adds
// to stacksPoints_ through ResolveTile.
void CSquareGrid::RebuildEdgeArray(bool resolve) {
    std::fill(edges_.begin(), edges_.end(), -1);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i]) WriteTileSides(*tiles_[i], tileCells_[i].x, tileCells_[i].y);
    }
    ApplyBorderColours(resolve);
    if (!resolve) {
        return;
    }
    std::vector<Point> points;
    std::vector<int> colours;
    std::vector<int> pointValues;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]) continue;
        ResolveTile(tileCells_[i].x, tileCells_[i].y, points, colours, pointValues, nullptr);
        DrawMatchEffects(points, colours, pointValues, false);
    }
}

// Returns true when there is no mismatch. Each neighbouring pair is compared once, first south
// against north, then east against west, and empty, blank or black sides are passed over.
bool CSquareGrid::FindMismatchedEdges(std::vector<Point>& points) const {
    points.clear();
    const auto ignored = [](int value) { return value == -1 || value == 0 || value == kBlackSide; };
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y + 1 < rows_; ++y) {
            const int a = GetEdge(x, y, 2);
            const int b = GetEdge(x, y + 1, 0);
            if (!ignored(a) && !ignored(b) && a != b) {
                // The middle of the shared side: with the origin at (0,0), cell (1,2) and the one
                // below it give (96,192).
                points.push_back({originX_ + x * 64 + 32, originY_ + y * 64 + 64});
            }
        }
    }
    for (int x = 0; x + 1 < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const int a = GetEdge(x, y, 1);
            const int b = GetEdge(x + 1, y, 3);
            if (!ignored(a) && !ignored(b) && a != b) {
                points.push_back({originX_ + x * 64 + 64, originY_ + y * 64 + 32});
            }
        }
    }
    return points.empty();
}

// Judges the tile by its bottom centre alone. Above the well only the columns matter; below the
// grid is refused; in between, the point must lie in a playable cell without a tile.
bool CSquareGrid::CanTileBeAt(const TileBase* tile) const {
    if (tile == nullptr) {
        return false;
    }
    const Point bottomCentre = tile->GetBottomCentre();
    const int row = GetTopPlayableRow();
    const Point first = CellToPixel(GetTopRowFirstColumn(), row);
    const int lastX = CellToPixel(GetTopRowLastColumn(), row).x;
    // Still above the well and inside its columns.
    if (bottomCentre.y < first.y && first.x <= bottomCentre.x && bottomCentre.x < lastX + cellSize_) {
        return true;
    }
    if (bottomCentre.y > originY_ + rows_ * cellSize_) {
        return false;
    }
    Point cell;
    if (!PixelToCell(bottomCentre.x, bottomCentre.y, cell) || !IsCellPlayable(cell.x, cell.y)) {
        return false;
    }
    return !FindTileAtCell(cell.x, cell.y, nullptr);
}

// A cell qualifies only if all four sides face an empty cell, a blank side or colourKey. A side on
// the grid edge scores nothing, so cell (0,0) can never qualify and {0, 0} can stand for nothing
// found.
Point CSquareGrid::FindRandomFreeCell(int colourKey) const {
    std::vector<Point> candidates;
    constexpr int kOrder[4] = {0, 2, 3, 1};  // north, south, west, east
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (!IsCellPlayable(x, y) || FindTileAtCell(x, y, nullptr)) continue;
            int score = 0;
            for (int side : kOrder) {
                const int facingIndex = FacingEdgeIndex(x, y, side);
                if (facingIndex < 0) continue;
                const int facing = edges_[facingIndex];
                if (facing == -1) ++score;
                if (facing == 0) ++score;
                // The test for 0 stops a blank facing side from scoring twice when no colour is
                // asked for.
                if (colourKey != 0 && facing == colourKey) ++score;
            }
            if (score == 4) candidates.push_back({x, y});
        }
    }
    if (candidates.empty()) {
        return {0, 0};
    }
    return candidates[RandomInt(static_cast<int>(candidates.size()))];
}

// A monster counts only when all its tiles fit on all four sides, with the grid edge taken as
// fitting. Complete monsters come before single tiles, and the lowest id wins. The result is in
// pixels; isMonster is left untouched if nothing is found.
Point CSquareGrid::FindFittingPiece(bool* isMonster) const {
    std::vector<int> sizes;
    CountTilesPerMonster(sizes);
    std::vector<int> fitCounts(sizes.size(), 0);
    std::vector<Point> bestCells(sizes.size(), Point{0, 0});
    bool singleFound = false;
    Point lastSingle{0, 0};
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            int index = 0;
            if (!FindTileAtCell(x, y, &index)) continue;
            int fitting = 0;
            for (int side = 0; side < 4; ++side) {
                const int facing = FacingEdgeIndex(x, y, side);
                if (facing < 0 || SideFits(GetEdge(x, y, side), edges_[facing])) ++fitting;
            }
            if (fitting != 4) continue;
            const int id = tiles_[index]->GetMonsterId();
            // Ids outside the counted range, 0 included, are treated as single tiles, and the last
            // one in scan order is kept.
            if (id > 0 && id < static_cast<int>(fitCounts.size())) {
                ++fitCounts[id];
                // Strictly greater: the first fitting tile found in the
                // rightmost column of the monster stands for it.
                if (x > bestCells[id].x) bestCells[id] = {x, y};
            } else {
                singleFound = true;
                lastSingle = {x, y};
            }
        }
    }
    for (std::size_t id = 0; id < sizes.size(); ++id) {
        // A monster of three tiles with two fitting is passed over. The test for 0 keeps out ids
        // without tiles, whose counts would also be equal.
        if (fitCounts[id] != 0 && fitCounts[id] == sizes[id]) {
            if (isMonster != nullptr) *isMonster = true;
            return CellToPixel(bestCells[id].x, bestCells[id].y);
        }
    }
    if (singleFound) {
        if (isMonster != nullptr) *isMonster = false;
        return CellToPixel(lastSingle.x, lastSingle.y);
    }
    return {0, 0};
}

// Follows the ring's next links from the first cell to the second, both included. points and sides
// run in parallel. On false they are empty if either cell is not on the ring, otherwise they hold
// the path up to where it stopped.
bool CSquareGrid::GetBorderPath(int x1, int y1, int x2, int y2, std::vector<Point>& points,
                                std::vector<int>& sides) const {
    points.clear();
    sides.clear();
    const Point from = CellToPixel(x1, y1);
    const Point to = CellToPixel(x2, y2);
    int a = -1;
    int b = -1;
    for (int i = 0; i < GetRingSlotCount(); ++i) {
        // There is no break, so if several slots share the position, the last one is used.
        if (ringPositions_[i] == from) a = i;
        if (ringPositions_[i] == to) b = i;
    }
    if (a < 0 || b < 0) {
        return false;
    }
    const auto centre = [](Point at) { return Point{at.x + 32, at.y + 32}; };
    points.push_back(centre(ringPositions_[a]));
    sides.push_back(ringDirections_[a]);
    for (;;) {
        // The slot at a has already been added, so equal start and target give a path of one
        // point.
        if (a == b) {
            return true;
        }
        // Once round the whole ring without meeting the target: the two cells
        // do not lie on one ring, and the path stops short.
        if (points.size() >= borderTriangles_.size()) {
            return false;
        }
        const Point next = ringNextPositions_[a];
        const int nextDirection = ringNextDirections_[a];
        points.push_back(centre(next));
        sides.push_back(nextDirection);
        a = -1;
        for (int i = 0; i < GetRingSlotCount(); ++i) {
            // Position alone would not tell apart two slots in the same place, so the direction
            // must agree too.
            if (ringPositions_[i] == next && ringDirections_[i] == nextDirection) {
                a = i;
                break;
            }
        }
        if (a < 0) {
            return false;
        }
    }
}
