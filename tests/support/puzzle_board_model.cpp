/*
 * Plays a Puzzle move ahead on a private copy of the board. The constructor copies tiles, stars
 * and ring values from the live grid; Settle then repeats a pass of sliding and filling, bombs and
 * captures, and one turn of the ring until a pass removes nothing. Gravity and PushIn only move or
 * add tiles, while removal goes through TakeOff, which also awards the stars. Side values share
 * one coding: -1 for nothing there, 0 for blank, and kUnknownSide for a tile not dealt yet.
 */
#include "tests/support/puzzle_board_model.h"

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"

namespace {

// A side of a tile still to be dealt: it fits nothing.
constexpr int kUnknownSide = -2;

}  // namespace

PuzzleBoardModel::PuzzleBoardModel(const CSquareGrid& board)
    : columns_(board.GetColumns()),
      rows_(board.GetRows()),
      stars_(static_cast<std::size_t>(columns_ * rows_), false),
      tiles_(stars_.size()) {
    auto layout = std::make_shared<Layout>();
    layout->playable.assign(stars_.size(), false);
    // Each cell has four triangles, numbered Index * 4 + side. With 5 rows, cell (2, 1) has index
    // 2 * 5 + 1 = 11, so its west triangle is 11 * 4 + 3 = 47.
    layout->slotOfTriangle.assign(stars_.size() * 4, -1);
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const bool playable = board.IsCellPlayable(x, y);
            layout->playable[Index(x, y)] = playable;
            playableCount_ += playable ? 1 : 0;
            stars_[Index(x, y)] = playable && board.IsCellMarked(x, y);
            starCount_ += stars_[Index(x, y)] ? 1 : 0;
        }
    }
    for (int i = 0; i < board.GetTileCount(); ++i) {
        const TileBase* tile = board.GetTile(i);
        Point cell;
        if (tile == nullptr || !board.GetTileCell(i, cell) || !InGrid(cell.x, cell.y) ||
            !layout->playable[Index(cell.x, cell.y)]) {
            continue;
        }
        std::vector<int> sides;
        tile->GetSides(sides);
        // A tile passed over here or above leaves its cell empty in the model.
        if (sides.size() != 4) continue;
        tiles_[Index(cell.x, cell.y)] = Tile{{sides[0], sides[1], sides[2], sides[3]}, tile->GetBombKind() != 0, true};
    }
    const int slots = board.GetRingSlotCount();
    for (int s = 0; s < slots; ++s) {
        const CSquareGrid::RingSlot slot = board.GetRingSlot(s);
        Point cell{-1, -1};
        board.PixelToCell(slot.position.x, slot.position.y, cell);
        layout->slotCells.push_back(cell);
        layout->slotSides.push_back(slot.direction);
        // A slot whose position falls outside the grid keeps the value -1 and is not reachable
        // through slotOfTriangle, but it still takes part when the ring turns.
        slotValues_.push_back(InGrid(cell.x, cell.y) ? board.GetEdge(cell.x, cell.y, slot.direction) : -1);
        if (InGrid(cell.x, cell.y) && slot.direction >= 0 && slot.direction < 4) {
            layout->slotOfTriangle[Index(cell.x, cell.y) * 4 + static_cast<std::size_t>(slot.direction)] = s;
        }
    }
    // The grid names a slot's successor by position and direction, so each is matched against all
    // slots to get an index. Without a match it stays -1, and Settle then leaves that slot's value
    // where it is.
    for (int s = 0; s < slots; ++s) {
        const CSquareGrid::RingSlot slot = board.GetRingSlot(s);
        int next = -1;
        for (int t = 0; t < slots && next < 0; ++t) {
            const CSquareGrid::RingSlot other = board.GetRingSlot(t);
            if (other.position == slot.nextPosition && other.direction == slot.nextDirection) next = t;
        }
        layout->slotNext.push_back(next);
    }
    layout_ = std::move(layout);
}

// One turn makes 1, 2, 3, 4 into 4, 1, 2, 3. The remainder and the added 4 keep the index in range
// for more than four turns and for negative ones.
std::array<int, 4> PuzzleBoardModel::Turned(const std::array<int, 4>& sides, int turns) {
    std::array<int, 4> out{};
    // A left quarter turn turns the tile clockwise on screen: the west side
    // comes to the north.
    for (int k = 0; k < 4; ++k) out[k] = sides[(k + 4 - turns % 4) % 4];
    return out;
}

// Blank matches any colour but not an empty cell: black aside, 0 facing 2 fits, 1 facing 2 does
// not, and 0 facing -1 does not.
bool PuzzleBoardModel::Fits(int own, int facing) {
    if (own == kUnknownSide || facing == kUnknownSide) return false;
    return own != kBlackSide && facing != kBlackSide && facing != -1 && (own == facing || own == 0 || facing == 0);
}

int PuzzleBoardModel::BlankRingCount() const {
    int blank = 0;
    for (int value : slotValues_) blank += value == 0 ? 1 : 0;
    return blank;
}

int PuzzleBoardModel::RingSlotAt(int x, int y, int side) const {
    return InGrid(x, y) ? layout_->slotOfTriangle[Index(x, y) * 4 + static_cast<std::size_t>(side)] : -1;
}

// The cell must lie in the grid, as it is not checked here. A playable cell answers with its tile
// and any other cell with its ring triangle, so callers can compare sides without knowing which
// they face.
int PuzzleBoardModel::SideValue(int x, int y, int side) const {
    if (layout_->playable[Index(x, y)]) {
        const auto& tile = tiles_[Index(x, y)];
        if (!tile) return -1;
        return tile->known ? tile->sides[side] : kUnknownSide;
    }
    const int slot = RingSlotAt(x, y, side);
    return slot >= 0 ? slotValues_[slot] : -1;
}

std::optional<int> PuzzleBoardModel::Facing(int x, int y, int side) const {
    const int nx = x + kSideDx[side];
    const int ny = y + kSideDy[side];
    if (!InGrid(nx, ny)) return std::nullopt;
    return SideValue(nx, ny, (side + 2) % 4);
}

bool PuzzleBoardModel::IsComplete(int x, int y) const {
    const auto& tile = tiles_[Index(x, y)];
    if (!tile || !tile->known) return false;
    for (int side = 0; side < 4; ++side) {
        const std::optional<int> facing = Facing(x, y, side);
        // A side on the grid's edge has no facing value and passes, whereas an empty neighbour
        // answers -1 and fails.
        if (facing && !Fits(tile->sides[side], *facing)) return false;
    }
    return true;
}

void PuzzleBoardModel::Turn(Point cell, int turns) {
    auto& tile = tiles_[Index(cell.x, cell.y)];
    if (tile) tile->sides = Turned(tile->sides, turns);
}

// A cell earns its star only once, so starCount_ goes up by at most one per cell however often
// tiles leave it.
void PuzzleBoardModel::TakeOff(int x, int y) {
    tiles_[Index(x, y)].reset();
    if (!stars_[Index(x, y)]) {
        stars_[Index(x, y)] = true;
        ++starCount_;
    }
}

void PuzzleBoardModel::ColourRingNextTo(int x, int y, const std::array<int, 4>& sides, const std::vector<int>& edges) {
    // North, south, west, east, as the game colours them; only blank
    // triangles take a colour, never a black one.
    constexpr int kOrder[4] = {0, 2, 3, 1};
    for (int side : kOrder) {
        const int nx = x + kSideDx[side];
        const int ny = y + kSideDy[side];
        if (!InGrid(nx, ny) || sides[side] == kBlackSide) continue;
        const int opposite = (side + 2) % 4;
        // Side `side` of this tile touches the opposite triangle of the neighbour: north (0) meets
        // south (2), east (1) meets west (3). Blankness is read from the pass's snapshot, not from
        // slotValues_.
        if (edges[Index(nx, ny) * 4 + static_cast<std::size_t>(opposite)] != 0) continue;
        const int slot = RingSlotAt(nx, ny, opposite);
        if (slot >= 0) slotValues_[slot] = sides[side];
    }
}

bool PuzzleBoardModel::Resolve(std::vector<Point>& pendingBombs) {
    // The whole pass judges against the edge array as it stood when the pass
    // began, as the game's does: tiles blown away still face their neighbours.
    std::vector<int> edges(tiles_.size() * 4);
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            for (int side = 0; side < 4; ++side)
                edges[Index(x, y) * 4 + static_cast<std::size_t>(side)] = SideValue(x, y, side);
        }
    }
    bool any = false;
    // Bombs, again and again while one destroys something.
    for (bool blew = true; blew;) {
        blew = false;
        // Centres are places, not tiles: the bomb at a carried-over centre has already left the
        // board. The blast below skips the centre itself, so a tile that has since slid onto it is
        // not hit by that blast.
        std::vector<Point> centres = pendingBombs;
        std::vector<Point> victims;
        pendingBombs.clear();
        for (int x = 0; x < columns_; ++x) {
            for (int y = 0; y < rows_; ++y) {
                const auto& tile = tiles_[Index(x, y)];
                if (tile && tile->bomb && IsComplete(x, y)) {
                    centres.push_back({x, y});
                    victims.push_back({x, y});
                    // This bomb is already a centre. Left armed, it would be queued in
                    // pendingBombs when it is removed below and go off a second time.
                    tiles_[Index(x, y)]->bomb = false;
                }
            }
        }
        for (const Point c : centres) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if ((dx != 0 || dy != 0) && InGrid(c.x + dx, c.y + dy) && tiles_[Index(c.x + dx, c.y + dy)]) {
                        victims.push_back({c.x + dx, c.y + dy});
                    }
                }
            }
        }
        for (const Point v : victims) {
            auto& tile = tiles_[Index(v.x, v.y)];
            // Blasts overlap, so a cell can be listed more than once; the first entry empties it
            // and later ones are passed over.
            if (!tile) continue;
            if (tile->known) ColourRingNextTo(v.x, v.y, tile->sides, edges);
            // A bomb caught in a blast goes off in the next round of this loop, which is sure to
            // come because blew is set just below.
            if (tile->bomb) pendingBombs.push_back(v);
            TakeOff(v.x, v.y);
            blew = true;
            any = true;
        }
    }
    // Captures are collected first and removed afterwards. They are compared with the snapshot, so
    // two neighbours that complete each other are both taken, and a side facing a tile just blown
    // away still counts as matched.
    std::vector<Point> complete;
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            const auto& tile = tiles_[Index(x, y)];
            if (!tile || !tile->known) continue;
            bool fits = true;
            for (int side = 0; side < 4 && fits; ++side) {
                const int nx = x + kSideDx[side];
                const int ny = y + kSideDy[side];
                if (!InGrid(nx, ny)) continue;
                fits = Fits(tile->sides[side], edges[Index(nx, ny) * 4 + static_cast<std::size_t>((side + 2) % 4)]);
            }
            if (fits) complete.push_back({x, y});
        }
    }
    for (const Point c : complete) {
        const Tile tile = *tiles_[Index(c.x, c.y)];
        ColourRingNextTo(c.x, c.y, tile.sides, edges);
        // A captured bomb goes off where it lies on the next pass.
        if (tile.bomb) pendingBombs.push_back(c);
        TakeOff(c.x, c.y);
        any = true;
    }
    return any;
}

// Slides tiles away from side `direction` and packs every line in one call. From the top, a column
// of four with tiles in rows 0 and 1 is filled from row 3: the tile in row 1 goes there, then the
// one in row 0 goes to row 2.
bool PuzzleBoardModel::Gravity(int direction) {
    bool moved = false;
    const bool byColumn = direction == 0 || direction == 2;
    const int lines = byColumn ? columns_ : rows_;
    const int length = byColumn ? rows_ : columns_;
    // Down and right scan from the far end; the search runs back towards the
    // entry side.
    const bool fromFar = direction == 0 || direction == 3;
    for (int line = 0; line < lines; ++line) {
        for (int k = 0; k < length; ++k) {
            const int at = fromFar ? length - 1 - k : k;
            const auto cell = [&](int i) { return byColumn ? Point{line, i} : Point{i, line}; };
            const Point empty = cell(at);
            if (!IsPlayable(empty.x, empty.y) || tiles_[Index(empty.x, empty.y)]) continue;
            const int step = fromFar ? -1 : 1;
            for (int i = at + step; i >= 0 && i < length; i += step) {
                const Point from = cell(i);
                // Unplayable cells hold no tile and are simply stepped over, so a tile can slide
                // across a gap in the line.
                if (!tiles_[Index(from.x, from.y)]) continue;
                tiles_[Index(empty.x, empty.y)] = tiles_[Index(from.x, from.y)];
                tiles_[Index(from.x, from.y)].reset();
                moved = true;
                break;
            }
        }
    }
    return moved;
}

// Adds at most one tile, in the first line whose outermost playable cell on that side is empty,
// and returns false when no line has room there.
bool PuzzleBoardModel::PushIn(int side, const Tile& tile) {
    const bool byColumn = side == 0 || side == 2;
    const int lines = byColumn ? columns_ : rows_;
    const int length = byColumn ? rows_ : columns_;
    // Top and left enter at index 0 and go up the line; the others come down.
    const bool fromStart = side == 0 || side == 3;
    const int step = fromStart ? 1 : -1;
    for (int line = 0; line < lines; ++line) {
        const auto cell = [&](int i) { return byColumn ? Point{line, i} : Point{i, line}; };
        int entry = -1;
        for (int k = 0; k < length && entry < 0; ++k) {
            const int i = fromStart ? k : length - 1 - k;
            if (IsPlayable(cell(i).x, cell(i).y)) entry = i;
        }
        if (entry < 0 || tiles_[Index(cell(entry).x, cell(entry).y)]) continue;
        int at = entry;
        for (int next = at + step; next >= 0 && next < length; next += step) {
            const Point n = cell(next);
            // Unlike Gravity, the new tile stops before an unplayable cell. In an open column of
            // four with a tile in row 3, one entering from the top comes to rest in row 2.
            if (!IsPlayable(n.x, n.y) || tiles_[Index(n.x, n.y)]) break;
            at = next;
        }
        tiles_[Index(cell(at).x, cell(at).y)] = tile;
        return true;
    }
    return false;
}

int PuzzleBoardModel::Settle(std::optional<Tile> waiting, int entrySide, int* nextEntrySide) {
    const int before = starCount_;
    // This list outlives the passes because a captured bomb goes off only in the next call of
    // Resolve. That call follows, within the pass limit, since a capture makes Resolve return
    // true.
    std::vector<Point> pendingBombs;
    Tile unknown;
    unknown.known = false;
    // Bounded: every pass that goes on takes a tile off a finite board.
    for (int pass = 0; pass < 4 * static_cast<int>(tiles_.size()) + 8; ++pass) {
        // Fills the board one tile at a time, sliding before each push. The waiting tile goes in
        // first and unknown tiles after it; the loop ends once nothing slides and nothing enters.
        for (int fill = 0; fill < static_cast<int>(tiles_.size()) + 4; ++fill) {
            const bool moved = Gravity(entrySide);
            const bool pushed = PushIn(entrySide, waiting ? *waiting : unknown);
            if (pushed) {
                waiting.reset();
                // The entry side moves on only after a tile has come in, so the next slide already
                // runs away from the new side. From side 3 it wraps round to 0.
                entrySide = (entrySide + 1) % 4;
            }
            if (!moved && !pushed) break;
        }
        if (!Resolve(pendingBombs)) break;
        // The ring turns one slot after every pass that took tiles away.
        std::vector<int> turned(slotValues_.size(), -1);
        for (std::size_t s = 0; s < slotValues_.size(); ++s) {
            const int next = layout_->slotNext[s] >= 0 ? layout_->slotNext[s] : static_cast<int>(s);
            turned[static_cast<std::size_t>(next)] = slotValues_[s];
        }
        slotValues_ = turned;
    }
    if (nextEntrySide != nullptr) *nextEntrySide = entrySide;
    return starCount_ - before;
}
