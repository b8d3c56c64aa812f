// Tiles sliding on the board: gravity away from one side into the empty
// playable cells, and a new tile led in from a side to the farthest free cell
// of the first line with room.

#include <memory>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/move_to.h"
#include "engine/sequence.h"

namespace {

constexpr int kSlideSpeed = 5;

}  // namespace

bool CSquareGrid::ApplyGravity(int direction, int /*spare*/, int delay) {
    if (direction < 0 || direction > 3) {
        return false;
    }
    bool moved = false;
    // A tile moving away from a side is looked for towards that side.
    const int dx = kSideDx[direction];
    const int dy = kSideDy[direction];
    const auto fill = [&](int x, int y) {
        if (FindTileAtCell(x, y, nullptr) || !IsCellPlayable(x, y)) return;
        // The search passes unplayable cells, so a tile crosses a one-cell gap.
        for (int sx = x + dx, sy = y + dy; IsInGrid(sx, sy); sx += dx, sy += dy) {
            int index = 0;
            if (!FindTileAtCell(sx, sy, &index)) continue;
            // Only falling tiles can be anchored: an anchored tile holds up
            // every tile above it.
            if (direction == 0 && !tiles_[index]->IsMovable()) return;
            const Point to = CellToPixel(x, y);
            tiles_[index]->QueueEffect(std::make_unique<MoveTo>(to.x, to.y, delay, kSlideSpeed), true);
            // The tile stands on its new cell at once, so the cell it left is
            // filled later in this same call.
            tileCells_[index] = {x, y};
            moved = true;
            return;
        }
    };
    const bool byColumn = direction % 2 == 0;
    const int lines = byColumn ? columns_ : rows_;
    const int length = byColumn ? rows_ : columns_;
    for (int line = 0; line < lines; ++line) {
        for (int k = 0; k < length; ++k) {
            // Empty cells are taken from the side the tiles move towards.
            const int along = dx + dy < 0 ? length - 1 - k : k;
            if (byColumn) {
                fill(line, along);
            } else {
                fill(along, line);
            }
        }
    }
    return moved;
}

bool CSquareGrid::PushTileIn(int side, TileBase* tile) {
    if (tile == nullptr || side < 0 || side > 3) {
        return false;
    }
    const bool byColumn = side % 2 == 0;
    const int lines = byColumn ? columns_ : rows_;
    const int length = byColumn ? rows_ : columns_;
    for (int line = 0; line < lines; ++line) {
        // The k-th cell of the line counted inwards from the side.
        const auto cellAt = [&](int k) -> Point {
            switch (side) {
            case 0:
                return {line, k};
            case 1:
                return {columns_ - 1 - k, line};
            case 2:
                return {line, rows_ - 1 - k};
            default:
                return {k, line};
            }
        };
        int k = 0;
        while (k < length && !IsCellPlayable(cellAt(k).x, cellAt(k).y)) ++k;
        if (k == length || FindTileAtCell(cellAt(k).x, cellAt(k).y, nullptr)) {
            continue;
        }
        // The tile stops on the last free cell of the playable run, never on
        // the border beyond it: only a playable cell lets the screen place it.
        while (k + 1 < length) {
            const Point next = cellAt(k + 1);
            if (!IsCellPlayable(next.x, next.y) || FindTileAtCell(next.x, next.y, nullptr)) break;
            ++k;
        }
        const Point to = CellToPixel(cellAt(k).x, cellAt(k).y);
        const Point from = tile->GetPosition();
        auto arrival = std::make_unique<EasedMove>(to.x, to.y, 0, kSlideSpeed);
        // Level with the line first, at the tile's own height or column.
        const bool sideways = byColumn ? from.x != to.x : from.y != to.y;
        if (sideways) {
            auto sequence = std::make_unique<Sequence>();
            sequence->Add(byColumn ? std::make_unique<EasedMove>(to.x, from.y, 0, kSlideSpeed)
                                   : std::make_unique<EasedMove>(from.x, to.y, 0, kSlideSpeed));
            sequence->Add(std::move(arrival));
            tile->QueueEffect(std::move(sequence), true);
        } else {
            tile->QueueEffect(std::move(arrival), true);
        }
        return true;
    }
    return false;
}
