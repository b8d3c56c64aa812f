#include "tests/support/puzzle_player.h"

#include <algorithm>
#include <array>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "screens/puzzle_screen.h"
#include "tests/support/puzzle_board_model.h"

namespace {

using Model = PuzzleBoardModel;

// What a plan costs besides its quarter turns: a cell that has its star
// already gains nothing towards the win, and a coloured side leaving next to
// a blank ring triangle colours it for good, so that the ring fits fewer
// tiles from then on.
constexpr int kStarCellCost = 1000;
constexpr int kRingColouringCost = 20;

// The fewest left quarter turns that bring a side fitting `own` round to
// side `side` of a neighbour; -1 when none does.
int TurnsToFit(int own, const std::array<int, 4>& neighbour, int side) {
    for (int t = 0; t < 4; ++t) {
        // After t left turns the side at `side` is the one that was t sides
        // before it.
        if (Model::Fits(own, neighbour[static_cast<std::size_t>((side + 4 - t) % 4)])) return t;
    }
    return -1;
}

struct Plan {
    std::vector<PuzzlePlayer::Move> moves;
    int cost = 0;
    Point target;
};

// Every way of making one tile fit: the tile in each of its turns, each
// neighbour turned the fewest times that brings a fitting side round. Fixed
// triangles and empty cells must fit as they are.
std::vector<Plan> AllPlans(const Model& model) {
    std::vector<Plan> plans;
    for (int x = 0; x < model.Columns(); ++x) {
        for (int y = 0; y < model.Rows(); ++y) {
            const auto& tile = model.TileAt(x, y);
            if (!model.IsPlayable(x, y) || !tile || !tile->known) continue;
            for (int turns = 0; turns < 4; ++turns) {
                const std::array<int, 4> sides = Model::Turned(tile->sides, turns);
                Plan plan;
                plan.target = {x, y};
                plan.cost = turns + (model.HasStar(x, y) ? kStarCellCost : 0);
                bool possible = true;
                for (int side = 0; side < 4 && possible; ++side) {
                    const int nx = x + kSideDx[side];
                    const int ny = y + kSideDy[side];
                    const int opposite = (side + 2) % 4;
                    if (!model.IsPlayable(nx, ny) || !model.TileAt(nx, ny) || !model.TileAt(nx, ny)->known) {
                        const std::optional<int> facing = model.Facing(x, y, side);
                        if (!facing) continue;
                        possible = Model::Fits(sides[side], *facing);
                        if (*facing == 0 && sides[side] != 0) plan.cost += kRingColouringCost;
                        continue;
                    }
                    const int need = TurnsToFit(sides[side], model.TileAt(nx, ny)->sides, opposite);
                    if (need < 0) {
                        possible = false;
                    } else if (need > 0) {
                        plan.moves.push_back({{nx, ny}, need});
                        plan.cost += need;
                    }
                }
                if (!possible || (turns == 0 && plan.moves.empty())) continue;
                // The tile itself turns last, once its neighbours are in place.
                if (turns > 0) plan.moves.push_back({{x, y}, turns});
                plans.push_back(std::move(plan));
            }
        }
    }
    return plans;
}

// Whether some turns of the tile on (x, y) and of its neighbours make it fit:
// the test of AllPlans without the plans.
bool CanBeMadeToFit(const Model& model, int x, int y) {
    const auto& tile = model.TileAt(x, y);
    if (!model.IsPlayable(x, y) || !tile || !tile->known) return false;
    for (int turns = 0; turns < 4; ++turns) {
        const std::array<int, 4> sides = Model::Turned(tile->sides, turns);
        bool possible = true;
        bool turnsNeighbour = false;
        for (int side = 0; side < 4 && possible; ++side) {
            const int nx = x + kSideDx[side];
            const int ny = y + kSideDy[side];
            const int opposite = (side + 2) % 4;
            if (!model.IsPlayable(nx, ny) || !model.TileAt(nx, ny) || !model.TileAt(nx, ny)->known) {
                const std::optional<int> facing = model.Facing(x, y, side);
                possible = !facing || Model::Fits(sides[side], *facing);
                continue;
            }
            const auto& neighbour = *model.TileAt(nx, ny);
            const int need = TurnsToFit(sides[side], neighbour.sides, opposite);
            possible = need >= 0;
            turnsNeighbour = turnsNeighbour || need > 0;
        }
        if (possible && (turns > 0 || turnsNeighbour)) return true;
    }
    return false;
}

// How good a board is to go on from, besides the stars it has: every tile
// that can still be made to fit is a move in hand (more so on a cell still
// without its star), a blank ring triangle fits any side, and a black tile
// on or beside a cell still without its star keeps it from being won. Only a
// blast takes a black tile away, and one left on the board is likely to end
// up beside one of the last cells: each costs more than three stars, so that
// the search spends a bomb on the black tiles while it can.
constexpr long long kStarWorth = 60;
constexpr long long kFreshCellWorth = 12;
constexpr long long kCellWorth = 6;
constexpr long long kBlankRingWorth = 40;
constexpr long long kUnknownFreshWorth = 6;
constexpr long long kBlackOnFreshCost = 100;
constexpr long long kBlackBesideFreshCost = 40;
constexpr long long kBlackTileCost = 200;
constexpr long long kWon = 1LL << 40;
constexpr long long kStuck = -(1LL << 30);
// Moves looked ahead at most, the first included.
constexpr int kMaxDepth = 3;
// Plans on the board above which one move ahead is enough.
constexpr int kPlansForLookAhead = 35;

// Off while a ScopedBlackTilesUncounted lives.
bool g_CountBlackTiles = true;

bool IsBlack(const Model::Tile& tile) {
    return tile.known && tile.sides[0] == kBlackSide;
}

long long Evaluate(const Model& model) {
    if (model.StarCount() == model.PlayableCount()) return kWon;
    long long value = kBlankRingWorth * model.BlankRingCount();
    int cells = 0;
    for (int x = 0; x < model.Columns(); ++x) {
        for (int y = 0; y < model.Rows(); ++y) {
            if (!CanBeMadeToFit(model, x, y)) continue;
            ++cells;
            value += model.HasStar(x, y) ? kCellWorth : kFreshCellWorth;
        }
    }
    // A cell still without its star under a black tile, or beside one, can
    // have no capture until the black tile moves on; a tile still to come
    // on such a cell may fit.
    int unknown = 0;
    for (int x = 0; x < model.Columns(); ++x) {
        for (int y = 0; y < model.Rows(); ++y) {
            const auto& tile = model.TileAt(x, y);
            if (!model.IsPlayable(x, y) || !tile) continue;
            unknown += tile->known ? 0 : 1;
            if (g_CountBlackTiles && IsBlack(*tile)) value -= kBlackTileCost;
            if (model.HasStar(x, y)) continue;
            if (!tile->known) value += kUnknownFreshWorth;
            if (IsBlack(*tile)) {
                value -= kBlackOnFreshCost;
                continue;
            }
            for (int side = 0; side < 4; ++side) {
                const int nx = x + kSideDx[side];
                const int ny = y + kSideDy[side];
                if (model.IsPlayable(nx, ny) && model.TileAt(nx, ny) && IsBlack(*model.TileAt(nx, ny))) {
                    value -= kBlackBesideFreshCost;
                }
            }
        }
    }
    if (cells == 0) {
        // Tiles still to come may fit where the known ones do not.
        value += unknown > 0 ? kStuck / 2 : kStuck;
    }
    return value;
}

Model Played(const Model& model, const Plan& plan, const std::optional<PuzzlePlayer::Waiting>& waiting, int* stars,
             int* entrySide) {
    Model after = model;
    for (const PuzzlePlayer::Move& move : plan.moves) after.Turn(move.cell, move.turns);
    std::optional<Model::Tile> tile;
    if (waiting) tile = Model::Tile{waiting->sides, waiting->bomb, true};
    *stars = after.Settle(tile, waiting ? waiting->entrySide : *entrySide, entrySide);
    return after;
}

// The best value reachable from a position within `depth` more moves, each
// tile still to come unknown; `positions` counts the positions played.
long long Value(const Model& model, int entrySide, int depth, int& positions) {
    const long long here = Evaluate(model);
    if (depth == 0 || here >= kWon) return here;
    const std::vector<Plan> plans = AllPlans(model);
    if (plans.empty()) return here;
    long long best = kStuck;
    for (const Plan& plan : plans) {
        if (positions >= PuzzlePlayer::kPositionBudget) break;
        int stars = 0;
        int side = entrySide;
        const Model after = Played(model, plan, std::nullopt, &stars, &side);
        ++positions;
        best = std::max(best, kStarWorth * stars + Value(after, side, depth - 1, positions));
    }
    return best == kStuck ? here : best;
}

}  // namespace

std::vector<int> PuzzlePlayer::TurnedSides(const std::vector<int>& sides, int turns) {
    std::vector<int> out(4);
    for (int k = 0; k < 4; ++k) out[k] = sides[static_cast<std::size_t>((k + 4 - turns % 4) % 4)];
    return out;
}

std::optional<PuzzlePlayer::Move> PuzzlePlayer::FindMove(const CSquareGrid& board) {
    const Model model(board);
    std::optional<Move> onStar;
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            const auto& tile = model.TileAt(x, y);
            if (!model.IsPlayable(x, y) || !tile) continue;
            for (int turns = 1; turns < 4; ++turns) {
                Model turned = model;
                turned.Turn({x, y}, turns);
                if (!turned.IsComplete(x, y)) continue;
                if (!model.HasStar(x, y)) return Move{{x, y}, turns};
                if (!onStar) onStar = Move{{x, y}, turns};
            }
        }
    }
    return onStar;
}

bool PuzzlePlayer::HasFittingTile(const CSquareGrid& board) {
    const Model model(board);
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            if (model.IsPlayable(x, y) && model.IsComplete(x, y)) return true;
        }
    }
    return false;
}

std::vector<PuzzlePlayer::Move> PuzzlePlayer::ChoosePlan(const CSquareGrid& board,
                                                         const std::optional<Waiting>& waiting) {
    const Model model(board);
    const std::vector<Plan> plans = AllPlans(model);
    if (plans.empty()) return {};
    // Every plan played once; the positions left after it are scored, and the
    // most promising ones are played a move further while the budget lasts.
    struct Line {
        std::size_t plan;
        int stars;
        long long value;
        Model after;
        int entrySide;
    };
    std::vector<Line> lines;
    int positions = 0;
    for (std::size_t i = 0; i < plans.size() && positions < PuzzlePlayer::kPositionBudget; ++i) {
        int stars = 0;
        int entrySide = 0;
        Model after = Played(model, plans[i], waiting, &stars, &entrySide);
        ++positions;
        const long long value = kStarWorth * stars + Evaluate(after);
        lines.push_back({i, stars, value, std::move(after), entrySide});
    }
    const auto better = [&](const Line& a, const Line& b) {
        if (a.value != b.value) return a.value > b.value;
        return plans[a.plan].cost < plans[b.plan].cost;
    };
    std::stable_sort(lines.begin(), lines.end(), better);
    // Deeper and deeper, the most promising lines first, while the budget
    // lasts; a line not looked at again keeps the value it had.
    // A board with many ways to go on needs no looking further; the look
    // ahead is for boards where the ways run short.
    const int maxDepth = static_cast<int>(plans.size()) > kPlansForLookAhead ? 1 : kMaxDepth;
    for (int depth = 1; depth < maxDepth && positions < PuzzlePlayer::kPositionBudget; ++depth) {
        for (Line& line : lines) {
            if (positions >= PuzzlePlayer::kPositionBudget) break;
            if (line.value >= kWon || line.value <= kStuck / 2) continue;
            line.value = kStarWorth * line.stars + Value(line.after, line.entrySide, depth, positions);
        }
        std::stable_sort(lines.begin(), lines.end(), better);
    }
    return plans[lines.front().plan].moves;
}

std::optional<PuzzlePlayer::Waiting> PuzzlePlayer::WaitingOf(const Screen* screen) {
    const auto* puzzle = dynamic_cast<const PuzzleScreen*>(screen);
    const TileBase* tile = puzzle != nullptr ? puzzle->GetWaitingTile() : nullptr;
    if (tile == nullptr) return std::nullopt;
    std::vector<int> sides;
    tile->GetSides(sides);
    if (sides.size() != 4) return std::nullopt;
    return Waiting{{sides[0], sides[1], sides[2], sides[3]}, tile->GetBombKind() != 0, puzzle->GetEntrySide()};
}

std::vector<Point> PuzzlePlayer::NextClicks(const CSquareGrid* board, const std::optional<Waiting>& waiting) {
    if (board == nullptr) {
        stillTicks_ = 0;
        if (++waitTicks_ % 20 == 0) return {{512, 384}};
        return {};
    }
    const bool full = board->GetTileCount() == board->CountPlayableCells();
    stillTicks_ = full && !board->IsBusy() ? stillTicks_ + 1 : 0;
    // A board that stays short of a tile far longer than a refill takes is
    // held by a tutorial card: a click beside the board closes it.
    heldTicks_ = full ? 0 : heldTicks_ + 1;
    if (heldTicks_ > 0 && heldTicks_ % kHeldTicks == 0) return {kBesideTheBoard};
    // A tile that fits already is about to go: wait for the game.
    if (stillTicks_ < kStillTicks || (stillTicks_ < kStillTicks * 20 && HasFittingTile(*board))) {
        return {};
    }
    stillTicks_ = 0;
    std::vector<Move> plan = ChoosePlan(*board, waiting);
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

ScopedBlackTilesUncounted::ScopedBlackTilesUncounted() {
    g_CountBlackTiles = false;
}

ScopedBlackTilesUncounted::~ScopedBlackTilesUncounted() {
    g_CountBlackTiles = true;
}
