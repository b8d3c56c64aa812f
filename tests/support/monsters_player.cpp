#include "tests/support/monsters_player.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>

#include "board/border_triangle.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "screens/blocks_screen.h"
#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_move_search.h"
#include "tests/support/monsters_repair.h"
#include "tests/support/monsters_stall_search.h"
#include "tests/support/monsters_tile_plan.h"

namespace {

// Ticks to let a turn or a drop settle before looking again.
constexpr int kTurnWait = 12;
constexpr int kDropWait = 2;
// Off the board and every panel: a held monster let go here stays on the
// pointer, and a click here turns it.
constexpr Point kAside{100, 100};
// Mends in a row, without the board ever fitting, before the untimed player
// searches for one.
constexpr int kStuckMends = 200;
// Nodes a search for the tiles round one monster may visit, and the moves
// the player makes for one waiting tile by such plans.
constexpr int kPlanNodes = 6000;
constexpr int kPlanMoves = 6;
// The untimed game has no clock to beat: its searches may look four times as
// far, and it may follow more plans for one tile.
constexpr int kUntimedPlanNodes = 4 * kPlanNodes;
constexpr int kUntimedPlanMoves = 30;
// Nodes the search for room for the waiting tile may visit in all.
constexpr int kShuffleNodes = 24000;
// The timed waiting tile's top below which it is set down at once.
constexpr int kPlanLowestTop = 420;

const TileBase* TileAt(const CSquareGrid& board, int x, int y) {
    int index = 0;
    return board.FindTileAtCell(x, y, &index) ? board.GetTile(index) : nullptr;
}

std::vector<int> SidesOf(const TileBase& tile) {
    std::vector<int> sides;
    tile.GetSides(sides);
    return sides;
}

// Which piece waits, told apart by what the player sees (the monsters that
// have come, the tiles left in the tray), not by where it lies in memory;
// 0 for none.
std::uint64_t PieceShown(const BlocksScreen& screen) {
    if (const TileGroup* monster = screen.GetWaitingMonster())
        return static_cast<std::uint64_t>(monster->GetMonsterId());
    if (screen.GetWaitingTile() == nullptr) return 0;
    const int left = screen.GetTray() != nullptr ? screen.GetTray()->GetTileCount() : 0;
    return (static_cast<std::uint64_t>(screen.GetNextMonsterId()) << 32) + (1ull << 31) +
           static_cast<std::uint64_t>(left + 1);
}

bool FreeCell(const CSquareGrid& board, int x, int y) {
    return board.IsCellPlayable(x, y) && !board.FindTileAtCell(x, y, nullptr);
}

Point CellCentre(const CSquareGrid& board, Point cell) {
    const Point at = board.CellToPixel(cell.x, cell.y);
    return {at.x + 32, at.y + 32};
}

// What a side of a cell faces: a neighbour tile's side, a frame triangle's
// colour (destroyed monsters recolour the frame), or -1 for nothing there.
int FacingValue(const CSquareGrid& board, Point cell, int side, bool* tile) {
    const Point next{cell.x + kSteps[side].x, cell.y + kSteps[side].y};
    *tile = false;
    if (board.GetCellKind(next.x, next.y) != CSquareGrid::kCellKindPlayable) {
        // The triangle itself: a destroyed monster recolours it at once,
        // the board's edge array only at its next rebuild.
        int index = 0;
        if (board.FindBorderTriangle(next.x, next.y, (side + 2) % 4, &index))
            return board.GetBorderTriangle(index)->GetColour();
        return board.GetEdge(next.x, next.y, (side + 2) % 4);
    }
    const TileBase* neighbour = TileAt(board, next.x, next.y);
    if (neighbour == nullptr) return -1;
    *tile = true;
    return SidesOf(*neighbour)[(side + 2) % 4];
}

// How good one side of a piece is on a cell: what it faces there.
// `ownCells` are the other cells of the same piece (inner sides).
int SideScore(const CSquareGrid& board, Point cell, int side, int value, const std::vector<Point>& ownCells,
              bool* mismatch) {
    const Point next{cell.x + kSteps[side].x, cell.y + kSteps[side].y};
    if (std::find(ownCells.begin(), ownCells.end(), next) != ownCells.end()) return 0;
    bool tile = false;
    const int facing = FacingValue(board, cell, side, &tile);
    const bool frame = board.GetCellKind(next.x, next.y) != CSquareGrid::kCellKindPlayable;
    // A monster's side is best against the frame or a tile already there;
    // an open side needs a tile still to come.
    const bool monsterSide = !ownCells.empty();
    if (facing == -1)
        return frame ? (monsterSide ? 6 : 3) : (monsterSide ? -2 : 0);  // the edge of the grid always fits
    if (!Compatible(value, facing)) {
        *mismatch = true;
        return -1000;
    }
    if (!Fit(value, facing)) return -30;
    if (frame) return monsterSide ? 6 : 3;
    // Filling in round a monster is what destroys it.
    return TileAt(board, next.x, next.y)->GetMonsterId() != 0 ? 30 : (value == facing && value != 0 ? 3 : 2);
}

// A tile with a bad fit on some side.
bool Mismatched(const CSquareGrid& board, Point cell, const std::vector<int>& sides) {
    for (int side = 0; side < 4; ++side) {
        bool tile = false;
        const int facing = FacingValue(board, cell, side, &tile);
        if (facing != -1 && !Compatible(sides[side], facing)) return true;
    }
    return false;
}

// What the player sees of the board, as plain values it can try moves on.
BoardModel ModelOf(const CSquareGrid& board) {
    BoardModel m;
    m.columns = board.GetColumns();
    m.rows = board.GetRows();
    const int n = m.columns * m.rows;
    m.playable.assign(n, 0), m.filled.assign(n, 0), m.sides.assign(n, {}), m.monster.assign(n, 0);
    m.movable.assign(n, 0), m.frame.assign(n, {-1, -1, -1, -1}), m.bomb.assign(n, 0);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            if (!board.IsCellPlayable(x, y)) continue;
            const int i = m.Index({x, y});
            m.playable[i] = 1;
            for (int side = 0; side < 4; ++side) {
                const Point next{x + kSteps[side].x, y + kSteps[side].y};
                if (board.GetCellKind(next.x, next.y) == CSquareGrid::kCellKindPlayable) continue;
                bool tile = false;
                m.frame[i][side] = FacingValue(board, {x, y}, side, &tile);
            }
            if (const TileBase* tile = TileAt(board, x, y)) {
                m.Put({x, y}, ToArray(SidesOf(*tile)), tile->GetMonsterId(),
                      board.IsTileMovableAt(x, y) && !tile->IsBlack());
                m.bomb[i] = tile->GetBombKind();
            }
        }
    return m;
}

// One move the player can make on the board: turn a single tile where it
// lies, move a single tile to a free cell (and turn it there), or move a
// whole monster by `delta` cells as it is turned now.
struct BoardMove {
    MonstersPlayer::MoveKind kind = MonstersPlayer::MoveKind::Turn;
    Point from;
    Point to;
    int turns = 0;
    int monsterId = 0;
    int cost = 0;
};

// Calls `visit(move, board after it)` for every move there is. The board
// handed over is one copy, changed for each move and put back after it.
template <typename Visit>
void ForEachMove(const BoardModel& m, Visit visit) {
    BoardModel work = m;
    std::vector<int> seenMonsters;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const Point c{x, y};
            const int i = m.Index(c);
            if (!m.playable[i] || !m.filled[i] || !m.movable[i]) continue;
            if (m.monster[i] == 0) {
                for (int turns = 1; turns < 4; ++turns) {
                    work.sides[i] = Clockwise(m.sides[i], turns);
                    visit(BoardMove{MonstersPlayer::MoveKind::Turn, c, c, turns, 0, turns}, work);
                }
                work.sides[i] = m.sides[i];
                work.Clear(c);
                for (int ty = 0; ty < m.rows; ++ty)
                    for (int tx = 0; tx < m.columns; ++tx) {
                        const Point to{tx, ty};
                        if (!work.Free(to)) continue;
                        for (int turns = 0; turns < 4; ++turns) {
                            work.Put(to, Clockwise(m.sides[i], turns), 0, true);
                            visit(BoardMove{MonstersPlayer::MoveKind::MoveTile, c, to, turns, 0, 2 + turns}, work);
                            work.Clear(to);
                        }
                    }
                work.Put(c, m.sides[i], m.monster[i], m.movable[i]);
                continue;
            }
            const int id = m.monster[i];
            if (std::find(seenMonsters.begin(), seenMonsters.end(), id) != seenMonsters.end()) continue;
            seenMonsters.push_back(id);
            const std::vector<Point> cells = MonsterCells(m, id);
            bool allMovable = true;
            for (const Point& cell : cells) allMovable = allMovable && m.movable[m.Index(cell)];
            if (!allMovable) continue;
            for (const Point& cell : cells) work.Clear(cell);
            for (int dy = -m.rows; dy <= m.rows; ++dy)
                for (int dx = -m.columns; dx <= m.columns; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    if (!work.AllFree(cells, dx, dy)) continue;
                    for (const Point& cell : cells)
                        work.Put({cell.x + dx, cell.y + dy}, m.sides[m.Index(cell)], id, true);
                    visit(BoardMove{MonstersPlayer::MoveKind::MoveMonster, cells.front(), {dx, dy}, 0, id, 4}, work);
                    for (const Point& cell : cells) work.Clear({cell.x + dx, cell.y + dy});
                }
            for (const Point& cell : cells) {
                const int k = m.Index(cell);
                work.Put(cell, m.sides[k], m.monster[k], m.movable[k]);
            }
        }
}

// The fewest bad fits one board move leaves, and that move (cheapest first).
// Boards in `seen` are not gone back to.
struct MendChoice {
    int mismatches = INT_MAX;
    BoardMove move;
    bool found = false;
};

// The bad fits that touch the cells `changed`, each counted once as the
// whole board's count counts it.
int MismatchesAt(const BoardModel& b, const std::vector<Point>& changed) {
    int count = 0;
    for (std::size_t k = 0; k < changed.size(); ++k) {
        const Point c = changed[k];
        if (!b.Playable(c) || !b.filled[b.Index(c)]) continue;
        const int i = b.Index(c);
        for (int side = 0; side < 4; ++side) {
            const Point next{c.x + kSteps[side].x, c.y + kSteps[side].y};
            if (!b.Playable(next)) {
                const int f = b.frame[i][side];
                if (f != -1 && !Compatible(b.sides[i][side], f)) ++count;
                continue;
            }
            const int j = b.Index(next);
            if (!b.filled[j] || Compatible(b.sides[i][side], b.sides[j][(side + 2) % 4])) continue;
            const auto at = std::find(changed.begin(), changed.end(), next);
            if (at == changed.end() || at > changed.begin() + static_cast<std::ptrdiff_t>(k)) ++count;
        }
    }
    return count;
}

MendChoice BestMend(const BoardModel& m, const std::set<std::uint64_t>* seen = nullptr) {
    MendChoice best;
    // Only the cells a move changes change the count.
    const int base = m.Mismatches();
    std::vector<Point> changed;
    ForEachMove(m, [&](const BoardMove& move, const BoardModel& after) {
        if (seen != nullptr && seen->count(BoardFingerprint(after)) != 0) return;
        changed.clear();
        if (move.kind == MonstersPlayer::MoveKind::MoveMonster) {
            for (const Point& c : MonsterCells(after, move.monsterId))
                for (const Point& cell : {c, Point{c.x - move.to.x, c.y - move.to.y}})
                    if (std::find(changed.begin(), changed.end(), cell) == changed.end()) changed.push_back(cell);
        } else {
            changed.push_back(move.from);
            if (move.to != move.from) changed.push_back(move.to);
        }
        const int count = base - MismatchesAt(m, changed) + MismatchesAt(after, changed);
        if (count < best.mismatches || (count == best.mismatches && move.cost < best.move.cost))
            best = {count, move, true};
    });
    return best;
}

// Cells of pieces in a bad fit (a monster's bad fit marks all its cells).
std::vector<char> InBadFit(const BoardModel& m) {
    std::vector<char> bad(m.playable.size(), 0);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const int i = m.Index({x, y});
            if (!m.playable[i] || !m.filled[i]) continue;
            for (int side = 0; side < 4; ++side) {
                const Point next{x + kSteps[side].x, y + kSteps[side].y};
                const int facing = m.Playable(next)
                                       ? (m.filled[m.Index(next)] ? m.sides[m.Index(next)][(side + 2) % 4] : -1)
                                       : m.frame[i][side];
                if (facing != -1 && !Compatible(m.sides[i][side], facing)) bad[i] = 1;
            }
        }
    for (std::size_t i = 0; i < bad.size(); ++i)
        if (bad[i] && m.monster[i] > 0)
            for (std::size_t j = 0; j < bad.size(); ++j)
                if (m.filled[j] && m.monster[j] == m.monster[i]) bad[j] = 1;
    return bad;
}

// When no single move lowers the bad fits: the first of two moves that do,
// moving a piece in a bad fit or one next to it first.
MendChoice BestTwoMoveMend(const BoardModel& m, const std::set<std::uint64_t>& seen) {
    const std::vector<char> bad = InBadFit(m);
    std::vector<char> near = bad;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x)
            for (int side = 0; side < 4; ++side) {
                const Point next{x + kSteps[side].x, y + kSteps[side].y};
                if (bad[m.Index({x, y})] && m.Playable(next)) near[m.Index(next)] = 1;
            }
    MendChoice best;
    ForEachMove(m, [&](const BoardMove& move, const BoardModel& after) {
        if (!near[m.Index(move.from)] || seen.count(BoardFingerprint(after)) != 0) return;
        const int count = BestMend(after).mismatches;
        if (count < best.mismatches || (count == best.mismatches && move.cost < best.move.cost))
            best = {count, move, true};
    });
    return best;
}

}  // namespace

// Cells of the monster, as it is turned now, from its top-left cell.
static std::vector<Point> MonsterOffsets(const TileGroup& monster) {
    const Point topLeft = monster.GetPosition();
    std::vector<Point> offsets;
    for (int i = 0; i < monster.GetTileCount(); ++i) {
        const Point at = monster.GetTile(i)->GetPosition();
        offsets.push_back({(at.x - topLeft.x + 32) / 64, (at.y - topLeft.y + 32) / 64});
    }
    return offsets;
}

// The sides of the monster's tiles, in the order of its cells.
static std::vector<std::vector<int>> MonsterSides(const TileGroup& monster) {
    std::vector<std::vector<int>> sides;
    for (int i = 0; i < monster.GetTileCount(); ++i) sides.push_back(SidesOf(*monster.GetTile(i)));
    return sides;
}

BoardModel MonstersPlayer::SeenBoard(const CSquareGrid& board) {
    return ModelOf(board);
}

std::string MonstersPlayer::DescribeBoard(const CSquareGrid& board) {
    const BoardModel m = ModelOf(board);
    const auto side = [](int v) { return v == kBlack ? 'B' : v < 0 ? ' ' : static_cast<char>('0' + v % 10); };
    std::string text;
    for (int y = 0; y < m.rows; ++y) {
        std::string lines[3];
        for (int x = 0; x < m.columns; ++x) {
            const Point c{x, y};
            std::string block = "#########";
            if (m.Playable(c)) {
                const int i = m.Index(c);
                block = "   ";
                block += "   ";
                block += "   ";
                const std::array<int, 4> f = m.frame[i];
                if (m.filled[i]) {
                    const std::array<int, 4>& s = m.sides[i];
                    block[1] = side(s[0]), block[5] = side(s[1]), block[7] = side(s[2]), block[3] = side(s[3]);
                    block[4] = m.monster[i] > 0 ? static_cast<char>('a' + (m.monster[i] - 1) % 26)
                                                : (m.movable[i] ? '.' : '*');
                } else {
                    block[4] = '_';
                }
                // The frame's colour in the corners next to the side it faces.
                if (f[0] != -1) block[0] = side(f[0]);
                if (f[1] != -1) block[2] = side(f[1]);
                if (f[2] != -1) block[8] = side(f[2]);
                if (f[3] != -1) block[6] = side(f[3]);
            }
            for (int r = 0; r < 3; ++r) lines[r] += block.substr(r * 3, 3);
        }
        for (const std::string& line : lines) text += line + "\n";
    }
    return text;
}

std::vector<int> MonstersPlayer::TurnedSides(const std::vector<int>& sides, int turns) {
    std::vector<int> turned = sides;
    for (int k = 0; k < turns; ++k) turned = {turned[3], turned[0], turned[1], turned[2]};
    return turned;
}

void MonstersPlayer::Click(Point at) {
    mouse_.move(at.x, at.y);
    mouse_.down(at.x, at.y);
    mouse_.up(at.x, at.y);
}

void MonstersPlayer::Drag(Point from, Point to) {
    mouse_.move(from.x, from.y);
    mouse_.down(from.x, from.y);
    const int steps = std::max(2, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 16);
    for (int i = 1; i <= steps; ++i)
        mouse_.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    mouse_.up(to.x, to.y);
}

void MonstersPlayer::DropAt(const CSquareGrid& board, Point from, Point cell, int turns) {
    Drag(from, CellCentre(board, cell));
    pendingTurns_ = turns;
    pendingCell_ = cell;
    wait_ = kDropWait;
}

void MonstersPlayer::TurnAt(const CSquareGrid& board, Point cell, int turns) {
    pendingTurns_ = turns - 1;
    pendingCell_ = cell;
    Click(CellCentre(board, cell));
    wait_ = kTurnWait;
}

void MonstersPlayer::Act(const BlocksScreen& screen) {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A help screen or a tutorial card: any click closes it (once it lets).
    if (screen.GetHelpScreen() != nullptr || screen.GetTutoPopUp() != nullptr) {
        Click({512, 20});
        wait_ = 5;
        return;
    }
    if (screen.GetIntroState() != BlocksScreen::IntroState::Playing ||
        screen.GetResultState() != BlocksScreen::ResultState::Playing)
        return;
    const auto* board = dynamic_cast<const CSquareGrid*>(screen.GetBoard());
    if (board == nullptr || board->IsBusy()) return;

    if (screen.IsHolding()) {
        // A monster lifted off the board to be turned in the hand.
        if (!plan_.empty() && plan_.front().kind == SearchMove::Kind::TurnMonster) {
            if (FollowPlan(screen, *board)) return;
            plan_.clear();
        }
        PutDownHeldPiece(screen, *board);
        return;
    }
    if (screen.GetHeldMonster() != nullptr) return;  // a monster still turning
    if (pendingTurns_ > 0) {
        --pendingTurns_;
        Click(CellCentre(*board, pendingCell_));
        wait_ = kTurnWait;
        return;
    }
    timed_ = screen.IsTimed();
    shownPiece_ = PieceShown(screen);
    if (SearchAndMove(screen, *board)) return;
    if (!screen.HasNoMismatch() && RepairByArrangement(screen, *board)) return;
    if (!schedule_.empty() && screen.GetWaitingMonster() == nullptr && !screen.IsDropPending() &&
        FollowSchedule(*board, screen.GetWaitingTile()))
        return;
    if (const TileBase* tile = screen.GetWaitingTile();
        screen.GetWaitingMonster() == nullptr && !screen.IsDropPending()) {
        const Point at = tile != nullptr ? tile->GetPosition() : Point{};
        const bool ready =
            tile == nullptr || (!tile->IsAnimating() &&
                                (timed_ ? at.x >= 880 && at.y > kPlanLowestTop
                                        : at.x == screen.GetWaitingSpot().left && at.y == screen.GetWaitingSpot().top));
        if (ready && FollowMonsterPlan(*board, tile)) return;
    }
    stuckMends_ = screen.HasNoMismatch() ? 0 : stuckMends_ + 1;
    if (!screen.HasNoMismatch() && MendMismatch(*board)) return;

    if (const TileGroup* monster = screen.GetWaitingMonster(); monster != nullptr && !monster->IsAnimationRunning()) {
        // A monster that no spot suits is set down where one board move
        // mends the most, rather than turning in its box for ever.
        if (PlaceMonster(screen, *board, *monster) || (timed_ && PlaceMonsterMended(*board, *monster, false))) return;
        if (monsterTurnsInBox_ >= (timed_ ? 8 : 16)) {
            if (!PlaceMonsterMended(*board, *monster, true)) MakeRoomForMonster(*board, *monster);
            return;
        }
        ClearSpotForMonster(*board, *monster);
        ++monsterTurnsInBox_;
        return;
    }
    monsterTurnsInBox_ = 0;
    const TileBase* tile = screen.GetWaitingTile();
    if (tile == nullptr || tile->IsAnimating() || screen.IsDropPending()) return;
    const Point at = tile->GetPosition();
    const bool ready = screen.IsTimed() ? at.x >= 880 && screen.HasNoMismatch()
                                        : at.x == screen.GetWaitingSpot().left && at.y == screen.GetWaitingSpot().top;
    if (ready) PlaceTile(screen, *board, *tile);
}

MonstersPlayer::Target MonstersPlayer::BestCellFor(const CSquareGrid& board, const std::vector<int>& sides,
                                                   const std::vector<Point>& avoid) const {
    Target best;
    best.score = INT_MIN;
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            if (!FreeCell(board, x, y) || std::find(avoid.begin(), avoid.end(), Point{x, y}) != avoid.end()) continue;
            for (int turns = 0; turns < 4; ++turns) {
                const std::vector<int> turned = TurnedSides(sides, turns);
                bool mismatch = false;
                int score = -turns;
                for (int side = 0; side < 4; ++side)
                    score += SideScore(board, {x, y}, side, turned[side], {}, &mismatch);
                if (mismatch) continue;
                if (score > best.score) best = {{x, y}, turns, score, true};
            }
        }
    return best;
}

MonstersPlayer::Target MonstersPlayer::LeastBadCellFor(const CSquareGrid& board, const std::vector<int>& sides) const {
    Target best;
    best.score = INT_MIN;
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            if (!FreeCell(board, x, y)) continue;
            for (int turns = 0; turns < 4; ++turns) {
                const std::vector<int> turned = TurnedSides(sides, turns);
                int score = -turns;
                bool usable = true;
                for (int side = 0; side < 4 && usable; ++side) {
                    bool tile = false;
                    const int facing = FacingValue(board, {x, y}, side, &tile);
                    if (facing == -1 || Compatible(turned[side], facing)) continue;
                    const Point next{x + kSteps[side].x, y + kSteps[side].y};
                    const TileBase* neighbour = tile ? TileAt(board, next.x, next.y) : nullptr;
                    usable =
                        neighbour != nullptr && neighbour->GetMonsterId() == 0 && board.IsTileMovableAt(next.x, next.y);
                    score -= 100;
                }
                if (usable && score > best.score) best = {{x, y}, turns, score, true};
            }
        }
    return best;
}

bool MonstersPlayer::MakeRoomFor(const CSquareGrid& board, const std::vector<int>& sides) {
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            const TileBase* tile = TileAt(board, x, y);
            if (tile == nullptr || tile->GetMonsterId() != 0 || tile->IsBlack() || !board.IsTileMovableAt(x, y))
                continue;
            bool fits = false;
            for (int turns = 0; turns < 4 && !fits; ++turns) {
                const std::vector<int> turned = TurnedSides(sides, turns);
                fits = !Mismatched(board, {x, y}, turned);
            }
            if (!fits) continue;
            // Where the tile in the way can go instead, away from the cell
            // it leaves (what will face it there is not known yet).
            Target best;
            best.score = INT_MIN;
            const std::vector<int> own = SidesOf(*tile);
            for (int bx = 0; bx < board.GetColumns(); ++bx)
                for (int by = 0; by < board.GetRows(); ++by) {
                    if (!FreeCell(board, bx, by) || std::abs(bx - x) + std::abs(by - y) <= 1) continue;
                    for (int turns = 0; turns < 4; ++turns) {
                        const std::vector<int> turned = TurnedSides(own, turns);
                        bool mismatch = false;
                        int score = -turns;
                        for (int side = 0; side < 4; ++side)
                            score += SideScore(board, {bx, by}, side, turned[side], {}, &mismatch);
                        if (!mismatch && score > best.score) best = {{bx, by}, turns, score, true};
                    }
                }
            if (!best.found) continue;
            DropAt(board, CellCentre(board, {x, y}), best.cell, best.turns);
            return true;
        }
    return false;
}

bool MonstersPlayer::PlaceTile(const BlocksScreen& screen, const CSquareGrid& board, const TileBase& tile) {
    Target target = BestCellFor(board, SidesOf(tile));
    // Nowhere to go without a bad fit: a single tile on the board moves out
    // of a cell where this one fits; failing that, the cell with the fewest
    // bad fits, all of them against single tiles that can be turned or moved.
    if (!target.found && MakeRoomByShuffle(board, tile)) return true;
    if (!target.found && MakeRoomFor(board, SidesOf(tile))) return true;
    if (!target.found && timed_ && PlaceTileMended(board, tile, false)) return true;
    if (!target.found) target = LeastBadCellFor(board, SidesOf(tile));
    if (!target.found) return timed_ && PlaceTileMended(board, tile, true);
    (void)screen;
    DropAt(board, tile.GetCentre(), target.cell, target.turns);
    return true;
}

bool MonstersPlayer::PlaceMonster(const BlocksScreen& screen, const CSquareGrid& board, const TileGroup& monster) {
    (void)screen;
    const std::vector<Point> offsets = MonsterOffsets(monster);
    const std::vector<std::vector<int>> sides = MonsterSides(monster);
    // A placement that faces nothing it mismatches is best; failing that, the
    // one with the fewest bad fits, each against a single tile that can be
    // turned or moved away afterwards.
    int bestScore = INT_MIN;
    int bestTurns = 0;
    Point bestCell{-1, -1};
    for (int turns = 0; turns < 4; ++turns) {
        const std::vector<Point> cells = TurnedMonsterCells(offsets, turns);
        for (int x = 0; x < board.GetColumns(); ++x)
            for (int y = 0; y < board.GetRows(); ++y) {
                std::vector<Point> placed;
                bool free = true;
                for (const Point& c : cells) {
                    placed.push_back({x + c.x, y + c.y});
                    free = free && FreeCell(board, x + c.x, y + c.y);
                }
                if (!free) continue;
                bool usable = true;
                int score = -2 * turns;
                for (std::size_t i = 0; i < placed.size() && usable; ++i) {
                    const std::vector<int> turned = MonstersPlayer::TurnedSides(sides[i], turns);
                    for (int side = 0; side < 4 && usable; ++side) {
                        bool mismatch = false;
                        const int sideScore = SideScore(board, placed[i], side, turned[side], placed, &mismatch);
                        if (!mismatch) {
                            score += sideScore;
                            continue;
                        }
                        const Point next{placed[i].x + kSteps[side].x, placed[i].y + kSteps[side].y};
                        const TileBase* neighbour = TileAt(board, next.x, next.y);
                        usable = neighbour != nullptr && neighbour->GetMonsterId() == 0 && !neighbour->IsBlack() &&
                                 board.IsTileMovableAt(next.x, next.y);
                        score -= 1000;
                    }
                }
                if (usable && score > bestScore) bestScore = score, bestTurns = turns, bestCell = {x, y};
            }
    }
    if (bestCell.x < 0) return false;
    TurnOrSetDownMonster(board, monster, bestCell, bestTurns);
    return true;
}

bool MonstersPlayer::TurnOrSetDownMonster(const CSquareGrid& board, const TileGroup& monster, Point cell, int turns) {
    if (turns > 0) {
        // One click, a quarter turn; the next look sees it turned.
        Click(monster.GetTile(0)->GetCentre());
        wait_ = kTurnWait + 4;
        return true;
    }
    const Point topLeft = monster.GetPosition();
    const Point at = board.CellToPixel(cell.x, cell.y);
    const Point centre = monster.GetCentre();
    Drag(monster.GetTile(0)->GetCentre(), {at.x + centre.x - topLeft.x, at.y + centre.y - topLeft.y});
    wait_ = kDropWait;
    return false;
}

bool MonstersPlayer::ClearSpotForMonster(const CSquareGrid& board, const TileGroup& monster) {
    // The spot, in the monster's present turn, that the fewest single tiles
    // keep it from; one of them moves away per call.
    const std::vector<Point> offsets = MonsterOffsets(monster);
    std::vector<Point> bestSpot;
    std::vector<Point> bestBlockers;
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            std::vector<Point> spot, blockers;
            bool possible = true;
            for (const Point& c : offsets) {
                const Point cell{x + c.x, y + c.y};
                spot.push_back(cell);
                if (!board.IsCellPlayable(cell.x, cell.y)) possible = false;
                const TileBase* tile = possible ? TileAt(board, cell.x, cell.y) : nullptr;
                if (tile == nullptr) continue;
                if (tile->GetMonsterId() != 0 || tile->IsBlack() || !board.IsTileMovableAt(cell.x, cell.y))
                    possible = false;
                blockers.push_back(cell);
            }
            // Bad fits against the frame, a monster or a black tile could not
            // be mended once the monster lies there.
            for (std::size_t i = 0; i < spot.size() && possible; ++i) {
                const std::vector<int> sides = SidesOf(*monster.GetTile(static_cast<int>(i)));
                for (int side = 0; side < 4 && possible; ++side) {
                    const Point next{spot[i].x + kSteps[side].x, spot[i].y + kSteps[side].y};
                    if (std::find(spot.begin(), spot.end(), next) != spot.end()) continue;
                    bool tile = false;
                    const int facing = FacingValue(board, spot[i], side, &tile);
                    if (facing == -1 || Compatible(sides[side], facing)) continue;
                    const TileBase* neighbour = tile ? TileAt(board, next.x, next.y) : nullptr;
                    possible = neighbour != nullptr && neighbour->GetMonsterId() == 0 && !neighbour->IsBlack() &&
                               board.IsTileMovableAt(next.x, next.y);
                }
            }
            if (possible && (bestSpot.empty() || blockers.size() < bestBlockers.size()))
                bestSpot = spot, bestBlockers = blockers;
        }
    for (const Point& cell : bestBlockers) {
        const Target target = BestCellFor(board, SidesOf(*TileAt(board, cell.x, cell.y)), bestSpot);
        if (!target.found) continue;
        DropAt(board, CellCentre(board, cell), target.cell, target.turns);
        return true;
    }
    // Nothing to move in this turn: try the next one.
    Click(monster.GetTile(0)->GetCentre());
    wait_ = kTurnWait + 4;
    return false;
}

void MonstersPlayer::MakeMove(const CSquareGrid& board, MoveKind kind, Point from, Point to, int turns,
                              const std::vector<Point>& cells) {
    if (kind == MoveKind::Turn) {
        TurnAt(board, from, turns);
        return;
    }
    if (kind == MoveKind::MoveTile) {
        DropAt(board, CellCentre(board, from), to, turns);
        return;
    }
    // A lifted monster is held by the centre of the cells it covers; it is
    // dragged only once the pointer goes more than a cell from the press.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const Point& c : cells)
        minX = std::min(minX, c.x), minY = std::min(minY, c.y), maxX = std::max(maxX, c.x), maxY = std::max(maxY, c.y);
    const Point corner = board.CellToPixel(minX + to.x, minY + to.y);
    const Point target{corner.x + (maxX - minX + 1) * 32, corner.y + (maxY - minY + 1) * 32};
    const Point press = CellCentre(board, from);
    const Point away{press.x, press.y > 300 ? press.y - 140 : press.y + 140};
    mouse_.move(press.x, press.y);
    mouse_.down(press.x, press.y);
    for (int i = 1; i <= 10; ++i)
        mouse_.move(press.x + (away.x - press.x) * i / 10, press.y + (away.y - press.y) * i / 10);
    const int steps = std::max(2, std::max(std::abs(target.x - away.x), std::abs(target.y - away.y)) / 16);
    for (int i = 1; i <= steps; ++i)
        mouse_.move(away.x + (target.x - away.x) * i / steps, away.y + (target.y - away.y) * i / steps);
    mouse_.up(target.x, target.y);
    wait_ = kDropWait;
}

bool MonstersPlayer::PlaceTileMended(const CSquareGrid& board, const TileBase& tile, bool anyway) {
    const BoardModel m = ModelOf(board);
    const std::array<int, 4> sides = ToArray(SidesOf(tile));
    int best = INT_MAX;
    Point bestCell{-1, -1};
    int bestTurns = 0;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            if (!m.Free({x, y})) continue;
            for (int turns = 0; turns < 4; ++turns) {
                BoardModel after = m;
                after.Put({x, y}, Clockwise(sides, turns), 0, true);
                int count = after.Mismatches() * 100;
                if (count > 0) count = std::min(count, BestMend(after).mismatches * 100 + 50);
                count += turns;
                if (count < best) best = count, bestCell = {x, y}, bestTurns = turns;
            }
        }
    if (bestCell.x < 0 || (!anyway && best >= 100)) return false;
    DropAt(board, tile.GetCentre(), bestCell, bestTurns);
    return true;
}

bool MonstersPlayer::PlaceMonsterMended(const CSquareGrid& board, const TileGroup& monster, bool anyway) {
    const BoardModel m = ModelOf(board);
    const std::vector<Point> offsets = MonsterOffsets(monster);
    const std::vector<std::vector<int>> sides = MonsterSides(monster);
    int best = INT_MAX;
    int bestTurns = 0;
    Point bestCell{-1, -1};
    for (int turns = 0; turns < 4; ++turns) {
        const std::vector<Point> cells = TurnedMonsterCells(offsets, turns);
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.columns; ++x) {
                if (!m.AllFree(cells, x, y)) continue;
                BoardModel after = m;
                for (std::size_t i = 0; i < cells.size(); ++i)
                    after.Put({x + cells[i].x, y + cells[i].y}, ToArray(MonstersPlayer::TurnedSides(sides[i], turns)),
                              -1, false);
                int count = after.Mismatches() * 100;
                if (count > 0) count = std::min(count, BestMend(after).mismatches * 100 + 50);
                count += turns;
                if (count < best) best = count, bestTurns = turns, bestCell = {x, y};
            }
    }
    if (bestCell.x < 0 || (!anyway && best >= 100)) return false;
    if (TurnOrSetDownMonster(board, monster, bestCell, bestTurns)) ++monsterTurnsInBox_;
    return true;
}

bool MonstersPlayer::MakeRoomForMonster(const CSquareGrid& board, const TileGroup& monster) {
    // No free spot takes the monster in any turn: the spot, in its present
    // turn, that the fewest single tiles keep it from, whatever it will face.
    const BoardModel m = ModelOf(board);
    const std::vector<Point> offsets = MonsterOffsets(monster);
    std::vector<Point> bestSpot, bestBlockers;
    bool found = false;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            std::vector<Point> spot, blockers;
            bool possible = true;
            for (const Point& c : offsets) {
                const Point cell{x + c.x, y + c.y};
                spot.push_back(cell);
                if (!m.Playable(cell)) {
                    possible = false;
                    break;
                }
                const int i = m.Index(cell);
                if (!m.filled[i]) continue;
                if (!m.movable[i] || m.monster[i] != 0) possible = false;
                blockers.push_back(cell);
            }
            if (possible && (!found || blockers.size() < bestBlockers.size()))
                found = true, bestSpot = spot, bestBlockers = blockers;
        }
    if (!found || bestBlockers.empty()) {
        Click(monster.GetTile(0)->GetCentre());
        wait_ = kTurnWait + 4;
        return false;
    }
    const Point from = bestBlockers.front();
    BoardModel lifted = m;
    lifted.Clear(from);
    int best = INT_MAX;
    Point to{-1, -1};
    int bestTurns = 0;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const Point cell{x, y};
            if (!lifted.Free(cell) || cell == from ||
                std::find(bestSpot.begin(), bestSpot.end(), cell) != bestSpot.end())
                continue;
            for (int turns = 0; turns < 4; ++turns) {
                BoardModel after = lifted;
                after.Put(cell, Clockwise(m.sides[m.Index(from)], turns), 0, true);
                const int count = after.Mismatches() * 10 + turns;
                if (count < best) best = count, to = cell, bestTurns = turns;
            }
        }
    if (to.x < 0) {
        Click(monster.GetTile(0)->GetCentre());
        wait_ = kTurnWait + 4;
        return false;
    }
    // The mend that may follow is not to bring the tile back.
    seenBoards_.insert(BoardFingerprint(m));
    MakeMove(board, MoveKind::MoveTile, from, to, bestTurns, {});
    return true;
}

bool MonstersPlayer::FollowMonsterPlan(const CSquareGrid& board, const TileBase* waiting) {
    if (shownPiece_ != planTile_) planTile_ = shownPiece_, planMoves_ = 0;
    if (planMoves_ >= (timed_ ? kPlanMoves : kUntimedPlanMoves)) return false;
    const int nodes = timed_ ? kPlanNodes : kUntimedPlanNodes;
    const BoardModel m = ModelOf(board);
    std::uint64_t key = BoardFingerprint(m);
    if (waiting != nullptr)
        for (int side : SidesOf(*waiting)) key = (key ^ static_cast<std::uint64_t>(side + 11)) * 1099511628211ull;
    if (key == fruitlessBoard_) return false;
    std::vector<int> open;
    std::vector<PoolTile> pool = FreeTiles(m, &open);
    if (waiting != nullptr) pool.push_back({{-1, -1}, ToArray(SidesOf(*waiting)), true});
    MonsterPlan best;
    // Bad fits are mended first: the single tiles in them and the others
    // are shuffled until none is left in a bad fit.
    if (m.Mismatches() > 0) {
        const std::vector<char> bad = InBadFit(m);
        std::vector<Point> cells;
        for (const PoolTile& tile : pool)
            if (!tile.waiting && bad[m.Index(tile.cell)]) cells.push_back(tile.cell);
        int used = 0;
        if (!cells.empty()) best = PlanRepair(m, pool, nodes, planMemory_, cells, false, &used);
    }
    for (int id : best.found ? std::vector<int>{} : open) {
        const MonsterPlan plan = PlanRoundMonster(m, pool, nodes, planMemory_, MonsterCells(m, id));
        if (plan.found && (!best.found || plan.moves < best.moves)) best = plan;
    }
    if (!best.found || best.moves == 0) {
        fruitlessBoard_ = key;
        return false;
    }
    if (!MakePlanMove(board, m, pool, best, waiting, {-1, -1})) {
        fruitlessBoard_ = key;
        return false;
    }
    ++planMoves_;
    return true;
}

bool MonstersPlayer::MakePlanMove(const CSquareGrid& board, const BoardModel& m, const std::vector<PoolTile>& pool,
                                  const MonsterPlan& best, const TileBase* waiting, Point reserved) {
    planMemory_.clear();
    for (const PlanStep& step : best.fills)
        if (step.pool >= 0) planMemory_.push_back({step.to, step.sides});
    // The plan is laid out move by move on a copy of the board once, and
    // then followed without another search, so that it cannot go round.
    std::vector<PlanStep> steps;
    for (const PlanStep& step : best.evictions) steps.push_back(step);
    for (const PlanStep& step : best.fills)
        if (step.pool >= 0) steps.push_back(step);
    std::vector<Point> at;
    for (const PoolTile& tile : pool) at.push_back(tile.cell);
    std::vector<char> done(steps.size(), 0);
    BoardModel now = m;
    std::vector<ScheduledMove> moves;
    const auto wanted = [&](Point c) {
        for (std::size_t k = 0; k < steps.size(); ++k)
            if (!done[k] && steps[k].to == c) return true;
        return c == reserved;
    };
    for (int guard = 0; guard < 4 * static_cast<int>(steps.size()) + 4; ++guard) {
        // Moves that can be made now; one that makes no bad fit goes first.
        int pick = -1;
        bool pickSafe = false;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (done[k]) continue;
            const Point from = at[steps[k].pool];
            if (from != steps[k].to && !now.Free(steps[k].to)) continue;
            BoardModel lifted = now;
            if (from.x >= 0) lifted.Clear(from);
            const bool safe = FitsQuietly(lifted, steps[k].to, steps[k].sides);
            if (pick < 0 || (safe && !pickSafe)) pick = static_cast<int>(k), pickSafe = safe;
            if (pickSafe) break;
        }
        if (pick >= 0) {
            const PlanStep& step = steps[pick];
            const Point from = at[step.pool];
            done[pick] = 1;
            if (from == step.to && step.turns == 0) continue;
            moves.push_back(
                {from, step.to, step.turns, from.x >= 0 ? now.sides[now.Index(from)] : pool[step.pool].sides});
            if (from.x >= 0) now.Clear(from);
            now.Put(step.to, step.sides, 0, true);
            at[step.pool] = step.to;
            continue;
        }
        bool left = false;
        for (std::size_t k = 0; k < steps.size() && !left; ++k) left = !done[k];
        if (!left) break;
        // Tiles that go round in a ring: the one on a wanted cell steps aside
        // to a free cell that nothing wants.
        bool stepped = false;
        for (std::size_t k = 0; k < steps.size() && !stepped; ++k) {
            if (done[k]) continue;
            const Point blocked = steps[k].to;
            int occupant = -1;
            for (std::size_t p = 0; p < at.size(); ++p)
                if (at[p] == blocked) occupant = static_cast<int>(p);
            if (occupant < 0) continue;
            for (int y = 0; y < m.rows && !stepped; ++y)
                for (int x = 0; x < m.columns && !stepped; ++x) {
                    const Point c{x, y};
                    if (!now.Free(c) || wanted(c)) continue;
                    const std::array<int, 4> sides = now.sides[now.Index(blocked)];
                    moves.push_back({blocked, c, 0, sides});
                    now.Clear(blocked);
                    now.Put(c, sides, 0, true);
                    at[occupant] = c;
                    // Its own step, if any, now starts from there with the
                    // same turns, as the tile was not turned on the way.
                    stepped = true;
                }
        }
        if (!stepped) return false;
    }
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (!done[k]) return false;
    if (moves.empty()) return false;
    schedule_ = moves;
    return FollowSchedule(board, waiting);
}

bool MonstersPlayer::FollowSchedule(const CSquareGrid& board, const TileBase* waiting) {
    if (schedule_.empty()) return false;
    const ScheduledMove move = schedule_.front();
    schedule_.erase(schedule_.begin());
    // The board must still be as the plan left it for this move.
    bool ok = false;
    if (move.from.x < 0) {
        ok = waiting != nullptr && ToArray(SidesOf(*waiting)) == move.sides && FreeCell(board, move.to.x, move.to.y);
    } else if (const TileBase* tile = TileAt(board, move.from.x, move.from.y)) {
        ok = tile->GetMonsterId() == 0 && board.IsTileMovableAt(move.from.x, move.from.y) &&
             ToArray(SidesOf(*tile)) == move.sides && (move.from == move.to || FreeCell(board, move.to.x, move.to.y));
    }
    if (!ok) {
        schedule_.clear();
        return false;
    }
    if (move.from.x < 0) {
        DropAt(board, waiting->GetCentre(), move.to, move.turns);
    } else if (move.from == move.to) {
        TurnAt(board, move.to, move.turns);
    } else {
        MakeMove(board, MoveKind::MoveTile, move.from, move.to, move.turns, {});
    }
    return true;
}

bool MonstersPlayer::MakeRoomByShuffle(const CSquareGrid& board, const TileBase& tile) {
    const BoardModel m = ModelOf(board);
    std::vector<int> open;
    const std::vector<PoolTile> pool = FreeTiles(m, &open);
    // Each spot of the tile, fewest bad fits first, with the single tiles
    // it would meet badly moved or swapped until none is left.
    struct Spot {
        int bad;
        Point cell;
        std::array<int, 4> sides;
        std::vector<Point> badCells;
    };
    std::vector<Spot> spots;
    const std::array<int, 4> sides = ToArray(SidesOf(tile));
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            if (!m.Free({x, y})) continue;
            for (int turns = 0; turns < 4; ++turns) {
                BoardModel after = m;
                after.Put({x, y}, Clockwise(sides, turns), 0, false);
                const std::vector<char> bad = InBadFit(after);
                if (bad[after.Index({x, y})] == 0) continue;
                Spot spot{0, {x, y}, Clockwise(sides, turns), {}};
                for (const PoolTile& p : pool)
                    if (bad[m.Index(p.cell)]) spot.badCells.push_back(p.cell);
                spot.bad = static_cast<int>(spot.badCells.size());
                if (spot.bad > 0) spots.push_back(spot);
            }
        }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.bad < b.bad; });
    int nodes = kShuffleNodes;
    for (const Spot& spot : spots) {
        if (nodes <= 0) break;
        BoardModel after = m;
        after.Put(spot.cell, spot.sides, 0, false);
        int used = 0;
        const MonsterPlan plan =
            PlanRepair(after, pool, std::min(nodes, kPlanNodes), planMemory_, spot.badCells, true, &used);
        nodes -= used;
        if (plan.found && MakePlanMove(board, m, pool, plan, nullptr, spot.cell)) {
            // The plans round the monsters wait until this tile is down.
            planTile_ = shownPiece_;
            planMoves_ = kUntimedPlanMoves;
            return true;
        }
    }
    return false;
}

bool MonstersPlayer::MendMismatch(const CSquareGrid& board) {
    // The untimed game mends tile by tile first, and searches the board only
    // once that has gone on for long without an end.
    if (timed_ || stuckMends_ > kStuckMends) {
        const BoardModel m = ModelOf(board);
        const int now = m.Mismatches();
        seenBoards_.insert(BoardFingerprint(m));
        const MendChoice mend = BestMend(m, &seenBoards_);
        if (now > 0 && mend.found && mend.mismatches < now) {
            MakeMove(board, mend.move.kind, mend.move.from, mend.move.to, mend.move.turns,
                     MonsterCells(m, mend.move.monsterId));
            return true;
        }
        if (now > 0) {
            const MendChoice two = BestTwoMoveMend(m, seenBoards_);
            if (two.found && two.mismatches < now) {
                MakeMove(board, two.move.kind, two.move.from, two.move.to, two.move.turns,
                         MonsterCells(m, two.move.monsterId));
                return true;
            }
            // Nothing near lowers them: the best move to a board not seen
            // before, so that the search walks on instead of going round.
            MendChoice walk;
            ForEachMove(m, [&](const BoardMove& move, const BoardModel& after) {
                if (seenBoards_.count(BoardFingerprint(after)) != 0) return;
                const int count = after.Mismatches();
                if (count < walk.mismatches || (count == walk.mismatches && move.cost < walk.move.cost))
                    walk = {count, move, true};
            });
            if (walk.found) {
                MakeMove(board, walk.move.kind, walk.move.from, walk.move.to, walk.move.turns,
                         MonsterCells(m, walk.move.monsterId));
                return true;
            }
        }
    }
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            const TileBase* tile = TileAt(board, x, y);
            if (tile == nullptr || tile->GetMonsterId() != 0 || !board.IsTileMovableAt(x, y)) continue;
            const std::vector<int> sides = SidesOf(*tile);
            if (!Mismatched(board, {x, y}, sides)) continue;
            for (int turns = 1; turns < 4; ++turns)
                if (!Mismatched(board, {x, y}, TurnedSides(sides, turns))) {
                    TurnAt(board, {x, y}, turns);
                    return true;
                }
            // No turn mends it here: it goes where it fits.
            const Target target = BestCellFor(board, sides);
            if (!target.found) continue;
            DropAt(board, CellCentre(board, {x, y}), target.cell, target.turns);
            return true;
        }
    // No tile can be turned or moved to fit: the first one in a bad fit goes
    // to the cell where the fewest bad fits remain, all against single tiles,
    // so that the next look can mend those in turn.
    for (int x = 0; x < board.GetColumns(); ++x)
        for (int y = 0; y < board.GetRows(); ++y) {
            const TileBase* tile = TileAt(board, x, y);
            if (tile == nullptr || tile->GetMonsterId() != 0 || !board.IsTileMovableAt(x, y)) continue;
            const std::vector<int> sides = SidesOf(*tile);
            if (!Mismatched(board, {x, y}, sides)) continue;
            const Target target = LeastBadCellFor(board, sides);
            if (!target.found) continue;
            DropAt(board, CellCentre(board, {x, y}), target.cell, target.turns);
            return true;
        }
    return false;
}

bool MonstersPlayer::PutDownHeldPiece(const BlocksScreen& screen, const CSquareGrid& board) {
    if (const TileBase* tile = screen.GetHeldTile()) {
        const Target target = BestCellFor(board, SidesOf(*tile));
        const Point to = target.found ? CellCentre(board, target.cell) : Point{100, 100};
        mouse_.move(to.x, to.y);
        mouse_.up(to.x, to.y);
        pendingTurns_ = target.found ? target.turns : 0;
        pendingCell_ = target.cell;
        wait_ = kDropWait;
        return true;
    }
    // A monster from the board goes down where it lies free as it is
    // turned now, with the fewest bad fits; with no such spot it turns once
    // more. One left on the pointer from its box goes back there.
    const TileGroup* monster = screen.GetHeldMonster();
    if (monster != nullptr && monster != screen.GetWaitingMonster() && !monster->IsAnimationRunning()) {
        const BoardModel m = ModelOf(board);
        const std::vector<Point> offsets = MonsterOffsets(*monster);
        const std::vector<std::vector<int>> sides = MonsterSides(*monster);
        int best = INT_MAX;
        Point bestCell{-1, -1};
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.columns; ++x) {
                if (!m.AllFree(offsets, x, y)) continue;
                BoardModel after = m;
                for (std::size_t i = 0; i < offsets.size(); ++i)
                    after.Put({x + offsets[i].x, y + offsets[i].y}, ToArray(sides[i]), -1, false);
                if (after.Mismatches() < best) best = after.Mismatches(), bestCell = {x, y};
            }
        if (bestCell.x >= 0) {
            SetDownHeldMonster(board, *monster, bestCell);
            return true;
        }
    }
    Click(kAside);
    wait_ = kTurnWait + 4;
    return true;
}

void MonstersPlayer::SetDownHeldMonster(const CSquareGrid& board, const TileGroup& monster, Point cell) {
    // The held monster is centred on the pointer: the pointer goes to the
    // middle of the cells its bounding box is to cover.
    int width = 0, height = 0;
    for (const Point& c : MonsterOffsets(monster)) width = std::max(width, c.x + 1), height = std::max(height, c.y + 1);
    const Point corner = board.CellToPixel(cell.x, cell.y);
    const Point target{corner.x + width * 32, corner.y + height * 32};
    for (int i = 1; i <= 8; ++i)
        mouse_.move(kAside.x + (target.x - kAside.x) * i / 8, kAside.y + (target.y - kAside.y) * i / 8);
    mouse_.up(target.x, target.y);
    wait_ = kDropWait;
}

namespace {

// The search's reach: the untimed game has no clock, the timed one pays for
// every move with its rising tile, and looks only one move ahead once the
// tile has risen far.
constexpr SearchLimits kUntimedSearch{3, 8, 20000, 2, false};
constexpr SearchLimits kTimedSearch{3, 8, 20000, 8, true};
constexpr SearchLimits kTimedLateSearch{1, 1, 4000, 8, true};
constexpr int kTimedLateTop = 360;
// When the search above finds nothing, it looks once more, deeper and
// wider (the clock does not run while the player thinks, only while it
// moves).
constexpr SearchLimits kUntimedDeepSearch{5, 16, 120000, 2, false};
constexpr int kDeepSearchesPerPiece = 4;
// Searches for a mend while no piece waits.
constexpr int kMendSearches = 60;
// Cells the layout search may try for one board, and the searches it may
// make while one piece waits.
constexpr long long kRepairNodes = 200000;
constexpr int kRepairsPerPiece = 3;

// The waiting monster as the search sees it: its cells from the top-left of
// its bounding box as it is turned now, and their sides.
WaitingPiece MonsterPiece(const TileGroup& monster) {
    WaitingPiece piece;
    piece.kind = WaitingPiece::Kind::Monster;
    piece.monsterId = monster.GetMonsterId();
    std::vector<Point> cells;
    std::vector<std::array<int, 4>> sides;
    for (const Point& c : MonsterOffsets(monster)) cells.push_back(c);
    for (const std::vector<int>& s : MonsterSides(monster)) sides.push_back(ToArray(s));
    TurnMonsterLeft(cells, sides, 0, &piece.cells, &piece.monsterSides);
    return piece;
}

}  // namespace

bool MonstersPlayer::SearchAndMove(const BlocksScreen& screen, const CSquareGrid& board) {
    if (!schedule_.empty()) return false;  // a plan of the moves below is being followed
    if (!plan_.empty()) {
        if (FollowPlan(screen, board)) return true;
        plan_.clear();
    }
    WaitingPiece piece;
    SearchLimits limits = timed_ ? kTimedSearch : kUntimedSearch;
    if (const TileGroup* monster = screen.GetWaitingMonster()) {
        if (monster->IsAnimationRunning()) return false;
        piece = MonsterPiece(*monster);
        // No clock runs while a monster waits in its box.
        limits = kUntimedSearch;
        limits.placeOnlyWithoutBadFit = timed_;
    } else if (screen.IsDropPending()) {
        return false;
    } else if (const TileBase* tile = screen.GetWaitingTile()) {
        const Point at = tile->GetPosition();
        const bool ready =
            !tile->IsAnimating() &&
            (timed_ ? at.x >= 880 : at.x == screen.GetWaitingSpot().left && at.y == screen.GetWaitingSpot().top);
        if (!ready) return false;
        piece.kind = WaitingPiece::Kind::Tile;
        piece.sides = ToArray(SidesOf(*tile));
        piece.bomb = tile->GetBombKind();
        if (timed_ && at.y < kTimedLateTop) limits = kTimedLateSearch;
        limits.captureAfterPlacing = screen.GetTray() != nullptr && screen.GetTray()->GetTileCount() == 0;
    } else if (screen.HasNoMismatch()) {
        return false;
    }
    const BoardModel m = ModelOf(board);
    std::uint64_t key = BoardFingerprint(m) * 31 + static_cast<std::uint64_t>(piece.kind);
    for (int side : piece.sides) key = (key ^ static_cast<std::uint64_t>(side + 11)) * 1099511628211ull;
    key ^= static_cast<std::uint64_t>(piece.cells.size());
    if (key == fruitlessSearch_) return false;
    int badNow = 0;
    ScoreBoard(m, &badNow);
    // A search for the waiting piece must set it down without a bad fit; one
    // without a piece must leave fewer bad fits.
    const auto useful = [&](const SearchResult& r, WaitingPiece::Kind kind) {
        return r.found && !r.moves.empty() && (kind == WaitingPiece::Kind::None ? r.badFits < badNow : r.badFits == 0);
    };
    const std::uint64_t shown = shownPiece_;
    if (shown != searchedPiece_) searchedPiece_ = shown, deepSearches_ = 0, mendSearches_ = 0;
    // A bad fit that search after search has not mended is left to the
    // walk below, which looks at the board move by move.
    if (piece.kind == WaitingPiece::Kind::None && ++mendSearches_ > kMendSearches) return false;
    SearchResult result = SearchMoves(m, piece, limits);
    bool use = useful(result, piece.kind);
    if (!use && limits.depth > 1 && deepSearches_ < kDeepSearchesPerPiece) {
        ++deepSearches_;
        SearchLimits deep = kUntimedDeepSearch;
        deep.captureAfterPlacing = limits.captureAfterPlacing;
        deep.moveCost = limits.moveCost;
        deep.placeOnlyWithoutBadFit = limits.placeOnlyWithoutBadFit;
        const SearchResult deeper = SearchMoves(m, piece, deep);
        if (useful(deeper, piece.kind)) result = deeper, use = true;
    }
    if (piece.kind == WaitingPiece::Kind::Tile && limits.captureAfterPlacing && key != destroySearch_) {
        // The wave's last tile: when the moves found do not destroy a
        // monster at the capture time it brings, a layout that does.
        BoardModel after = m;
        if (!use || !CarryMoves(after, piece, result.moves) || !DestroysMonster(after)) {
            destroySearch_ = key;
            RepairPlan destroy = PlanArrangementRepair(ReadStallPosition(board), m, piece, kRepairNodes, true);
            if (destroy.found) result.moves = std::move(destroy.moves), result.found = use = true;
        }
    }
    if (!use && piece.kind != WaitingPiece::Kind::None && badNow > 0) {
        // No way to the piece's place from here: the bad fits are mended
        // first (the timed game cannot take its tile before).
        SearchResult mend = SearchMoves(m, WaitingPiece{}, limits);
        if (!useful(mend, WaitingPiece::Kind::None) && deepSearches_ < kDeepSearchesPerPiece) {
            ++deepSearches_;
            SearchLimits deep = kUntimedDeepSearch;
            deep.moveCost = limits.moveCost;
            mend = SearchMoves(m, WaitingPiece{}, deep);
        }
        if (useful(mend, WaitingPiece::Kind::None)) result = mend, use = true;
    } else if (!use && piece.kind != WaitingPiece::Kind::None) {
        // Before the piece goes down in a bad fit: a layout of the board's
        // pieces and the piece without one, if there is one.
        if (RepairByArrangement(screen, board)) return true;
        // Else a tile goes where the fewest bad fits remain, to be mended
        // from there (the timed game's clock runs).
        use = piece.kind == WaitingPiece::Kind::Tile && result.found && !result.moves.empty();
    }
    if (!use) {
        fruitlessSearch_ = key;
        return false;
    }
    plan_ = result.moves;
    if (FollowPlan(screen, board)) return true;
    plan_.clear();
    fruitlessSearch_ = key;
    return false;
}

bool MonstersPlayer::FollowPlan(const BlocksScreen& screen, const CSquareGrid& board) {
    SearchMove& move = plan_.front();
    switch (move.kind) {
    case SearchMove::Kind::PlaceTile: {
        const TileBase* tile = screen.GetWaitingTile();
        if (tile == nullptr || tile->IsAnimating() || screen.IsDropPending() ||
            !FreeCell(board, move.to.x, move.to.y) || (timed_ && !screen.HasNoMismatch()))
            return false;
        DropAt(board, tile->GetCentre(), move.to, move.turns);
        break;
    }
    case SearchMove::Kind::PlaceMonster: {
        const TileGroup* monster = screen.GetWaitingMonster();
        if (monster == nullptr || monster->GetMonsterId() != move.monsterId) return false;
        if (monster->IsAnimationRunning()) return true;
        if (move.turns > 0) {
            --move.turns;
            Click(monster->GetTile(0)->GetCentre());
            wait_ = kTurnWait + 4;
            return true;
        }
        for (const Point& c : TurnedMonsterCells(MonsterOffsets(*monster), 0))
            if (!FreeCell(board, move.to.x + c.x, move.to.y + c.y)) return false;
        TurnOrSetDownMonster(board, *monster, move.to, 0);
        break;
    }
    case SearchMove::Kind::Turn:
    case SearchMove::Kind::MoveTile: {
        const TileBase* tile = TileAt(board, move.from.x, move.from.y);
        if (tile == nullptr || tile->GetMonsterId() != 0 || tile->IsBlack() ||
            !board.IsTileMovableAt(move.from.x, move.from.y))
            return false;
        if (move.kind == SearchMove::Kind::Turn) {
            TurnAt(board, move.from, move.turns);
        } else {
            if (!FreeCell(board, move.to.x, move.to.y)) return false;
            MakeMove(board, MoveKind::MoveTile, move.from, move.to, move.turns, {});
        }
        break;
    }
    case SearchMove::Kind::TurnMonster: {
        const TileGroup* held = screen.GetHeldMonster();
        if (held != nullptr && screen.IsHolding()) {
            if (held->GetMonsterId() != move.monsterId || held == screen.GetWaitingMonster()) return false;
            if (held->IsAnimationRunning()) return true;
            if (move.turns > 0) {
                // A click off the board turns the monster in the hand.
                --move.turns;
                Click(kAside);
                wait_ = kTurnWait + 4;
                return true;
            }
            for (const Point& c : MonsterOffsets(*held))
                if (!FreeCell(board, move.to.x + c.x, move.to.y + c.y)) return false;
            SetDownHeldMonster(board, *held, move.to);
            break;
        }
        if (held != nullptr || screen.IsHolding()) return false;
        BoardModel m = ModelOf(board);
        const std::vector<Point> cells = MonsterCells(m, move.monsterId);
        if (cells.empty() || cells.front() != move.from) return false;
        for (const Point& c : cells)
            if (!m.movable[m.Index(c)]) return false;
        if (!PutTurnedMonster(m, move)) return false;
        // Lifted and let go off the board, it stays on the pointer.
        Drag(CellCentre(board, move.from), kAside);
        wait_ = kDropWait;
        return true;
    }
    case SearchMove::Kind::MoveMonster: {
        const BoardModel m = ModelOf(board);
        const std::vector<Point> cells = MonsterCells(m, move.monsterId);
        if (cells.empty() || cells.front() != move.from) return false;
        MakeMove(board, MoveKind::MoveMonster, move.from, move.to, 0, cells);
        break;
    }
    }
    plan_.erase(plan_.begin());
    return true;
}

bool MonstersPlayer::RepairByArrangement(const BlocksScreen& screen, const CSquareGrid& board) {
    if (!schedule_.empty() || !plan_.empty() || screen.IsDropPending()) return false;
    const TileGroup* monster = screen.GetWaitingMonster();
    const TileBase* tile = monster == nullptr ? screen.GetWaitingTile() : nullptr;
    if ((monster != nullptr && monster->IsAnimationRunning()) || (tile != nullptr && tile->IsAnimating())) return false;
    WaitingPiece piece;
    if (monster != nullptr) {
        piece = MonsterPiece(*monster);
    } else if (tile != nullptr) {
        piece.kind = WaitingPiece::Kind::Tile;
        piece.sides = ToArray(SidesOf(*tile));
    }
    std::uint64_t key = BoardFingerprint(ModelOf(board)) * 31 + static_cast<std::uint64_t>(piece.kind);
    for (int side : piece.sides) key = (key ^ static_cast<std::uint64_t>(side + 11)) * 1099511628211ull;
    for (const std::array<int, 4>& sides : piece.monsterSides)
        for (int side : sides) key = (key ^ static_cast<std::uint64_t>(side + 11)) * 1099511628211ull;
    // No layout of the board's pieces takes the piece without a bad fit:
    // mending the board cannot help it, the tiles still to come may, so it
    // goes down now where the fewest bad fits remain (a timed tile only on
    // a board without one).
    const auto putDown = [&] {
        if (monster != nullptr) return PlaceMonsterMended(board, *monster, true);
        return tile != nullptr && (!timed_ || screen.HasNoMismatch()) && PlaceTileMended(board, *tile, true);
    };
    if (key == hopelessBoard_) return putDown();
    if (shownPiece_ != repairPiece_) repairPiece_ = shownPiece_, repairSearches_ = 0;
    if (fruitlessRepairs_.count(key) != 0 || repairSearches_ >= kRepairsPerPiece) return false;
    ++repairSearches_;
    const StallPosition position = ReadStallPosition(board);
    const BoardModel seen = ModelOf(board);
    RepairPlan repair = PlanArrangementRepair(position, seen, piece, kRepairNodes);
    const bool hopeless = piece.kind != WaitingPiece::Kind::None && repair.impossible;
    if (!repair.found && piece.kind != WaitingPiece::Kind::None)
        repair = PlanArrangementRepair(position, seen, WaitingPiece{}, kRepairNodes);
    if (!repair.found) {
        fruitlessRepairs_.insert(key);
        if (!hopeless) return false;
        hopelessBoard_ = key;
        return putDown();
    }
    plan_ = std::move(repair.moves);
    if (FollowPlan(screen, board)) return true;
    plan_.clear();
    fruitlessRepairs_.insert(key);
    return false;
}
