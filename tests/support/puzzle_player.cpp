#include "tests/support/puzzle_player.h"

#include <array>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"

namespace {

bool Fits(int own, int facing) {
    return own != kBlackSide && facing != kBlackSide && facing != -1 && (own == facing || own == 0 || facing == 0);
}

struct BoardView {
    const CSquareGrid& board;
    // Sides of the tile in each cell (view order), or none.
    std::vector<std::optional<std::array<int, 4>>> cells;

    explicit BoardView(const CSquareGrid& b) : board(b), cells(static_cast<std::size_t>(b.GetColumns() * b.GetRows())) {
        for (int i = 0; i < b.GetTileCount(); ++i) {
            const TileBase* tile = b.GetTile(i);
            Point cell;
            if (tile == nullptr || !b.GetTileCell(i, cell)) continue;
            std::vector<int> sides;
            tile->GetSides(sides);
            if (sides.size() != 4) continue;
            cells[Index(cell.x, cell.y)] = std::array<int, 4>{sides[0], sides[1], sides[2], sides[3]};
        }
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x * board.GetRows() + y); }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < board.GetColumns() && y < board.GetRows(); }
    // What faces side `side` of (x, y): a tile's side, a border triangle, or
    // "anything" (outside the grid).
    std::optional<int> Facing(int x, int y, int side) const {
        const int nx = x + kSideDx[side];
        const int ny = y + kSideDy[side];
        if (!InGrid(nx, ny)) return std::nullopt;
        const int opposite = (side + 2) % 4;
        if (const auto& tile = cells[Index(nx, ny)]) return (*tile)[opposite];
        return board.GetEdge(nx, ny, opposite);
    }
    bool FitsAt(int x, int y, const std::array<int, 4>& sides) const {
        for (int side = 0; side < 4; ++side) {
            const std::optional<int> facing = Facing(x, y, side);
            if (facing && !Fits(sides[side], *facing)) return false;
        }
        return true;
    }
};

std::array<int, 4> Turned(const std::array<int, 4>& sides, int turns) {
    std::array<int, 4> out{};
    // A left quarter turn turns the tile clockwise on screen: the west side
    // comes to the north.
    for (int k = 0; k < 4; ++k) out[k] = sides[(k + 4 - turns % 4) % 4];
    return out;
}

}  // namespace

std::vector<int> PuzzlePlayer::TurnedSides(const std::vector<int>& sides, int turns) {
    std::vector<int> out(4);
    for (int k = 0; k < 4; ++k) out[k] = sides[static_cast<std::size_t>((k + 4 - turns % 4) % 4)];
    return out;
}

std::optional<PuzzlePlayer::Move> PuzzlePlayer::FindMove(const CSquareGrid& board) {
    BoardView view(board);
    std::optional<Move> direct;
    std::optional<Move> directOnStar;
    std::optional<Move> setUp;
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            const auto& tile = view.cells[view.Index(x, y)];
            if (!tile) continue;
            for (int turns = 1; turns < 4; ++turns) {
                if (view.FitsAt(x, y, Turned(*tile, turns))) {
                    Move move{{x, y}, turns};
                    if (!board.IsCellMarked(x, y)) {
                        if (!direct) direct = move;
                    } else if (!directOnStar) {
                        directOnStar = move;
                    }
                }
            }
        }
    }
    if (direct) return direct;
    // Two steps: a turn that makes a neighbour's tile fit (as it is or after
    // turns of its own), preferably one without its star.
    for (int x = 0; x < board.GetColumns() && !setUp; ++x) {
        for (int y = 0; y < board.GetRows() && !setUp; ++y) {
            auto& tile = view.cells[view.Index(x, y)];
            if (!tile) continue;
            const std::array<int, 4> original = *tile;
            for (int turns = 1; turns < 4 && !setUp; ++turns) {
                tile = Turned(original, turns);
                for (int side = 0; side < 4 && !setUp; ++side) {
                    const int nx = x + kSideDx[side];
                    const int ny = y + kSideDy[side];
                    if (!view.InGrid(nx, ny) || board.IsCellMarked(nx, ny)) continue;
                    const auto& neighbour = view.cells[view.Index(nx, ny)];
                    if (!neighbour) continue;
                    for (int t = 0; t < 4; ++t) {
                        if (view.FitsAt(nx, ny, Turned(*neighbour, t))) {
                            setUp = Move{{x, y}, turns};
                            break;
                        }
                    }
                }
            }
            tile = original;
        }
    }
    if (setUp) return setUp;
    return directOnStar;
}

std::vector<Point> PuzzlePlayer::NextClicks(const CSquareGrid* board) {
    if (board == nullptr) {
        stillTicks_ = 0;
        if (++waitTicks_ % 20 == 0) return {{512, 384}};
        return {};
    }
    const bool full = board->GetTileCount() == board->CountPlayableCells();
    stillTicks_ = full && !board->IsBusy() ? stillTicks_ + 1 : 0;
    if (stillTicks_ < kStillTicks) {
        return {};
    }
    stillTicks_ = 0;
    std::optional<Move> move = FindMove(*board);
    if (!move) {
        // Nothing to see: turn tiles in turn, which also closes a card that
        // may be over the board.
        const int count = board->GetTileCount();
        Point cell;
        if (count == 0 || !board->GetTileCell(fallback_++ % count, cell)) return {};
        move = Move{cell, 1};
    }
    const Point at = board->CellToPixel(move->cell.x, move->cell.y);
    return std::vector<Point>(static_cast<std::size_t>(move->turns), Point{at.x + 32, at.y + 32});
}
