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

// What a plan costs besides its quarter turns: a cell that has its star
// already gains nothing towards the win, and a coloured side leaving next to
// a blank ring triangle colours it for good, so that the ring fits fewer
// tiles from then on.
constexpr int kStarCellCost = 1000;
constexpr int kRingColouringCost = 20;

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
    std::optional<Move> onStar;
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            const auto& tile = view.cells[view.Index(x, y)];
            if (!tile) continue;
            for (int turns = 1; turns < 4; ++turns) {
                if (!view.FitsAt(x, y, Turned(*tile, turns))) continue;
                if (!board.IsCellMarked(x, y)) return Move{{x, y}, turns};
                if (!onStar) onStar = Move{{x, y}, turns};
            }
        }
    }
    return onStar;
}

bool PuzzlePlayer::HasFittingTile(const CSquareGrid& board) {
    BoardView view(board);
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            const auto& tile = view.cells[view.Index(x, y)];
            if (tile && view.FitsAt(x, y, *tile)) return true;
        }
    }
    return false;
}

std::vector<PuzzlePlayer::Move> PuzzlePlayer::FindPlan(const CSquareGrid& board) {
    BoardView view(board);
    std::vector<Move> best;
    int bestCost = 1 << 30;
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            const auto& tile = view.cells[view.Index(x, y)];
            if (!tile) continue;
            const bool onStar = board.IsCellMarked(x, y);
            for (int turns = 0; turns < 4; ++turns) {
                const std::array<int, 4> sides = Turned(*tile, turns);
                std::vector<Move> plan;
                int cost = turns + (onStar ? kStarCellCost : 0);
                bool possible = true;
                // Each side on its own: a fixed triangle must fit as it is; a
                // neighbouring tile may turn to bring a fitting side round.
                for (int side = 0; side < 4 && possible; ++side) {
                    const int nx = x + kSideDx[side];
                    const int ny = y + kSideDy[side];
                    if (!view.InGrid(nx, ny)) continue;
                    const auto& neighbour = view.cells[view.Index(nx, ny)];
                    const int opposite = (side + 2) % 4;
                    if (!neighbour) {
                        const int facing = board.GetEdge(nx, ny, opposite);
                        possible = Fits(sides[side], facing);
                        if (facing == 0 && sides[side] != 0) cost += kRingColouringCost;
                        continue;
                    }
                    int need = -1;
                    for (int t = 0; t < 4 && need < 0; ++t) {
                        if (Fits(sides[side], Turned(*neighbour, t)[opposite])) need = t;
                    }
                    if (need < 0) {
                        possible = false;
                    } else if (need > 0) {
                        plan.push_back(Move{{nx, ny}, need});
                        cost += need;
                    }
                }
                if (!possible || (turns == 0 && plan.empty())) continue;
                // The tile itself turns last, once its neighbours are in place.
                if (turns > 0) plan.push_back(Move{{x, y}, turns});
                if (cost < bestCost) {
                    best = plan;
                    bestCost = cost;
                }
            }
        }
    }
    return best;
}

std::vector<Point> PuzzlePlayer::NextClicks(const CSquareGrid* board) {
    if (board == nullptr) {
        stillTicks_ = 0;
        if (++waitTicks_ % 20 == 0) return {{512, 384}};
        return {};
    }
    const bool full = board->GetTileCount() == board->CountPlayableCells();
    stillTicks_ = full && !board->IsBusy() ? stillTicks_ + 1 : 0;
    // A tile that fits already is about to go: wait for the game.
    if (stillTicks_ < kStillTicks || (stillTicks_ < kStillTicks * 20 && HasFittingTile(*board))) {
        return {};
    }
    stillTicks_ = 0;
    std::vector<Move> plan = FindPlan(*board);
    if (plan.empty()) {
        // Nothing can be made to fit: turn tiles in turn, which also closes
        // a card that may be over the board.
        const int count = board->GetTileCount();
        Point cell;
        if (count == 0 || !board->GetTileCell(fallback_++ % count, cell)) return {};
        plan.push_back(Move{cell, 1});
    }
    std::vector<Point> clicks;
    for (const Move& move : plan) {
        const Point at = board->CellToPixel(move.cell.x, move.cell.y);
        for (int i = 0; i < move.turns; ++i) clicks.push_back({at.x + 32, at.y + 32});
    }
    return clicks;
}
