/*
 * Simulates the well's rules on a plain grid, so that landings can be tried without the game.
 * FindWays searches the ways down; FindLandings and FindReachableCells read their answers from it
 * without changing the well. Land puts a tile in its resting cell and then repeats passes over the
 * shared cells_: clear matching sides, take a line, set off bombs, drop what hangs loose. Column 0
 * and the last column are walls, row 0 is the open row and the last row is the floor, so tiles
 * stand only in between.
 */
#include "tests/support/stacks_well_model.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "board/cell_sides.h"
namespace {

// RemoveLine keeps side values and step numbers in one table. A value above kReached is a step
// number, so numbering starts at 1001; anything up to 1000 is still a side's own value.
constexpr int kBlankSeed = 1001;
constexpr int kColouredSeed = 20001;
constexpr int kReached = 1000;
constexpr int kLineCost = 100;
constexpr int kLargeSurround = 4;

// Two facing values clear each other: equal, or one of them blank, but not
// two blanks, and never a black side.
bool Pairs(int a, int b) {
    // Negative values come from Facing, where an empty cell or the open row offers nothing to
    // clear against.
    if (a < 0 || b < 0 || a == StacksWellModel::kBlack || b == StacksWellModel::kBlack) return false;
    return (a == b || a == 0 || b == 0) && !(a == 0 && b == 0);
}

// The bombs' test of a side: blank on either side or equal, against a
// present, non-black neighbour.
bool SideFits(int own, int facing) {
    // Unlike Pairs, this accepts two blanks, because sides that have already cleared each other
    // count as fitting.
    if (own == StacksWellModel::kBlack || facing == StacksWellModel::kBlack || facing == -1) return false;
    return own == facing || own == 0 || facing == 0;
}

}  // namespace

// Three columns are the least that leave one well column between the two walls.
StacksWellModel::StacksWellModel(int columns, int leftWall, int rightWall, int floor)
    : columns_(std::clamp(columns, 3, kMaxColumns)), leftWall_(leftWall), rightWall_(rightWall), floor_(floor) {}

int StacksWellModel::Facing(int x, int y, int side) const {
    const int nx = x + kSideDx[side];
    const int ny = y + kSideDy[side];
    if (IsWellCell(nx, ny)) {
        const Cell& n = At(nx, ny);
        // The opposite side is two places on: east (1) meets west (3), south (2) meets north (0).
        return n.occupied ? n.sides[static_cast<std::size_t>((side + 2) % 4)] : -1;
    }
    if (ny > kBottomRow) return floor_;
    if (nx < 1) return leftWall_;
    if (nx > columns_ - 2) return rightWall_;
    return -1;  // the open row above the well
}

void StacksWellModel::ClearPair(int x, int y, int side) {
    Cell& cell = At(x, y);
    int& own = cell.sides[static_cast<std::size_t>(side)];
    const int nx = x + kSideDx[side];
    const int ny = y + kSideDy[side];
    if (IsWellCell(nx, ny)) {
        Cell& n = At(nx, ny);
        if (!n.occupied) return;
        int& facing = n.sides[static_cast<std::size_t>((side + 2) % 4)];
        // Both sides go blank even if only one had a colour. Calling this again on the same pair
        // does nothing, since two blanks do not pair.
        if (Pairs(own, facing)) own = facing = 0;
        return;
    }
    // A wall or the floor: it hides its triangle and the side goes blank.
    const bool wall = ny > kBottomRow || nx < 1 || nx > columns_ - 2;
    // Only the tile's side changes; the wall keeps its colour for the next tile that touches it.
    if (wall && Pairs(own, Facing(x, y, side))) own = 0;
}

// East and south of every tile cover each shared border once, as well as the right wall and the
// floor; only the left wall needs the extra west test. A side has just one partner, so the order
// of the cells does not change the result.
void StacksWellModel::ResolveAll() {
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            if (!At(x, y).occupied) continue;
            ClearPair(x, y, kEastSide);
            ClearPair(x, y, kSouthSide);
            if (x == 1) ClearPair(x, y, kWestSide);
        }
    }
}

// A breadth-first search with steps of 0 and 1: free falls go to the front of the queue and
// sideways steps to the back, so cells come out in order of cost. The result holds the fewest
// sideways steps to each cell, and from holds the cell before it, or -1 for a start and for cells
// not reached.
std::array<int, StacksWellModel::kMaxColumns * StacksWellModel::kRows> StacksWellModel::FindWays(
    std::array<int, kMaxColumns * kRows>& from) const {
    // States: the cell under the middle of the tile's bottom edge, row 0 being
    // the open row. Falling costs nothing, a sideways step inside the well one.
    std::array<int, kMaxColumns * kRows> cost;
    cost.fill(kUnreached);
    from.fill(-1);
    std::deque<int> open;
    for (int x = 1; x <= columns_ - 2; ++x) {
        cost[static_cast<std::size_t>(Index(x, 0))] = 0;
        open.push_back(Index(x, 0));
    }
    while (!open.empty()) {
        const int state = open.front();
        open.pop_front();
        const int x = state / kRows;
        const int y = state % kRows;
        const int c = cost[static_cast<std::size_t>(state)];
        const auto reach = [&](int nx, int ny, int step) {
            if (!IsFree(nx, ny)) return;
            const int next = Index(nx, ny);
            // An equal cost does not replace the way already found. A cost only ever falls, so the
            // search ends.
            if (c + step >= cost[static_cast<std::size_t>(next)]) return;
            cost[static_cast<std::size_t>(next)] = c + step;
            from[static_cast<std::size_t>(next)] = state;
            if (step == 0) {
                open.push_front(next);
            } else {
                open.push_back(next);
            }
        };
        reach(x, y + 1, 0);
        // In the open row every column is already a start at cost 0, so sideways steps there would
        // gain nothing.
        if (y >= kTopRow) {
            reach(x - 1, y, 1);
            reach(x + 1, y, 1);
        }
    }
    return cost;
}

std::array<bool, StacksWellModel::kMaxColumns * StacksWellModel::kRows> StacksWellModel::FindReachableCells() const {
    std::array<int, kMaxColumns * kRows> from;
    const auto cost = FindWays(from);
    std::array<bool, kMaxColumns * kRows> reachable{};
    for (std::size_t i = 0; i < cost.size(); ++i) reachable[i] = cost[i] != kUnreached;
    return reachable;
}

std::vector<StacksWellModel::Landing> StacksWellModel::FindLandings() const {
    std::array<int, kMaxColumns * kRows> from;
    const auto cost = FindWays(from);
    std::vector<Landing> landings;
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            if (cost[static_cast<std::size_t>(Index(x, y))] == kUnreached) continue;
            // A tile comes to rest only on the floor or on another tile; other reachable cells are
            // just passed through.
            if (y < kBottomRow && !At(x, y + 1).occupied) continue;
            Landing landing;
            landing.column = x;
            landing.row = y;
            std::vector<int> path;
            // Walks back to the start, whose from is -1, so the path has to be reversed before it
            // is read.
            for (int s = Index(x, y); s >= 0; s = from[static_cast<std::size_t>(s)]) path.push_back(s);
            std::reverse(path.begin(), path.end());
            landing.topColumn = path.front() / kRows;
            for (std::size_t i = 1; i < path.size(); ++i) {
                // Two steps in the same row are a sideways move. A way down column 3 to row 5 and
                // then into column 2 gives topColumn 3 and one slide, row 5 to column 2. A
                // straight fall gives none.
                if (path[i] % kRows == path[i - 1] % kRows)
                    landing.slides.push_back({path[i] % kRows, path[i] / kRows});
            }
            landings.push_back(std::move(landing));
        }
    }
    return landings;
}

// Emptying the cell also wipes its bomb, so callers note the bomb before they call this. The
// counts are read off the tile before it goes.
void StacksWellModel::TakeAway(int x, int y, Outcome& outcome) {
    Cell& cell = At(x, y);
    ++outcome.tilesRemoved;
    if (cell.fixed) ++outcome.fixedRemoved;
    if (cell.sides[0] == kBlack) ++outcome.blackRemoved;
    cell = Cell{};
}

// Finds the shortest chain of blank triangles from the left wall to the right one, and takes away
// every tile on it. It works in three parts: number the triangles outwards from the left wall,
// pick an end, and trace back while marking. The well itself changes only after the trace has
// succeeded, so a false result leaves it as it was.
bool StacksWellModel::RemoveLine(Outcome& outcome, std::vector<std::array<int, 3>>& bombs) {
    // The board numbers every triangle from the left wall; a line is a chain
    // of blank triangles, so only those are numbered here (every step through
    // an empty cell or a coloured side costs 100, which no line can afford).
    const int cells = columns_ * kRows;
    // Triangles of empty cells stay -1, so neither the numbering nor the trace can use them.
    std::vector<int> work(static_cast<std::size_t>(cells * 4), -1);
    const auto tri = [](int x, int y, int side) { return (x * kRows + y) * 4 + side; };
    const auto blank = [&](int x, int y, int side) {
        return IsWellCell(x, y) && At(x, y).occupied && At(x, y).sides[static_cast<std::size_t>(side)] == 0;
    };
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            if (!At(x, y).occupied) continue;
            for (int s = 0; s < 4; ++s)
                work[static_cast<std::size_t>(tri(x, y, s))] = At(x, y).sides[static_cast<std::size_t>(s)];
        }
    }
    // The walls' triangles: blank where the wall is blank or faces a blank side.
    const auto wallValue = [&](int colour, int x, int y, int side) {
        if (colour == 0) return 0;
        const Cell& cell = At(x, y);
        return cell.occupied && cell.sides[static_cast<std::size_t>(side)] == 0 ? 0 : colour;
    };
    std::deque<int> open;
    for (int y = kTopRow; y <= kBottomRow; ++y) {
        const int seed = tri(0, y, kEastSide);
        work[static_cast<std::size_t>(seed)] = wallValue(leftWall_, 1, y, kWestSide) == 0 ? kBlankSeed : kColouredSeed;
        // Only blank wall triangles start a chain; the coloured seed is never put in the queue.
        if (work[static_cast<std::size_t>(seed)] == kBlankSeed) open.push_back(seed);
        work[static_cast<std::size_t>(tri(columns_ - 1, y, kWestSide))] =
            wallValue(rightWall_, columns_ - 2, y, kEastSide);
    }
    for (int x = 1; x <= columns_ - 2; ++x)
        work[static_cast<std::size_t>(tri(x, kRows - 1, kNorthSide))] = wallValue(floor_, x, kBottomRow, kSouthSide);

    int best = 0;
    int end = -1;
    while (!open.empty()) {
        const int t = open.front();
        open.pop_front();
        const int value = work[static_cast<std::size_t>(t)];
        const int x = t / 4 / kRows;
        const int y = t / 4 % kRows;
        const int s = t % 4;
        const auto visit = [&](int nx, int ny, int ns) {
            if (!blank(nx, ny, ns)) return;
            int& w = work[static_cast<std::size_t>(tri(nx, ny, ns))];
            // The queue is first in, first out with steps of one, so the first number a triangle
            // gets is its smallest.
            if (w > kReached) return;
            w = value + 1;
            open.push_back(tri(nx, ny, ns));
        };
        const int ax = x + kSideDx[s];
        const int ay = y + kSideDy[s];
        // The right wall ends a chain. Its triangle gets a number only if it is blank, and the
        // search does not go on from it.
        if (ax == columns_ - 1 && s == kEastSide && IsWellRow(ay) && x >= 1) {
            // The right wall's triangle next to a blank side is blank too.
            int& w = work[static_cast<std::size_t>(tri(ax, ay, kWestSide))];
            if (w == 0) w = value + 1;
            continue;
        }
        visit(ax, ay, (s + 2) % 4);
        // Walls have no other triangles to turn into, so from a wall the only step is across into
        // the well.
        if (x >= 1) {
            visit(x, y, kTouchingSides[s][0]);
            visit(x, y, kTouchingSides[s][1]);
        }
    }
    // The cheapest end; of equal ones the lowest, as the board scans from the top.
    for (int y = kTopRow; y <= kBottomRow; ++y) {
        const int w = work[static_cast<std::size_t>(tri(columns_ - 1, y, kWestSide))];
        // With <= a later row replaces an equal one. Each column crossed straight takes three
        // steps, so with eight well columns the shortest end is 1001 + 3 * 8 + 1 = 1026.
        if (w > kReached && (end < 0 || w <= best)) {
            best = w;
            end = tri(columns_ - 1, y, kWestSide);
        }
    }
    // An end numbered 1100 is 99 steps away and still makes a line; 1101 does not.
    if (end < 0 || best - kBlankSeed > kLineCost - 1) return false;

    // The trace back from the end, step for step as the board takes it: the
    // cells row by row from the top, the first that holds the number looked
    // for next to a marked triangle.
    constexpr int kMark = std::numeric_limits<int>::max();
    work[static_cast<std::size_t>(end)] = kMark;
    const auto at = [&](int x, int y, int side) { return work[static_cast<std::size_t>(tri(x, y, side))]; };
    const auto across = [&](int x, int y, int side, int& value) {
        const int nx = x + kSideDx[side];
        const int ny = y + kSideDy[side];
        if (nx < 0 || nx >= columns_ || ny < 0 || ny >= kRows) return false;
        value = at(nx, ny, (side + 2) % 4);
        return true;
    };
    constexpr int kOrder[4] = {kNorthSide, kSouthSide, kWestSide, kEastSide};
    // Looks in one cell for a triangle numbered v that touches a marked one and leads on to a
    // smaller number. It marks that triangle and returns the next number, or returns v if the cell
    // has none. Neighbours within the cell are tried before those across a border, which decides
    // between chains of equal length.
    const auto step = [&](int x, int y, int v) {
        bool flags[4] = {};
        bool any = false;
        for (int side : kOrder) {
            int a = 0;
            const bool hasAcross = across(x, y, side, a);
            flags[side] =
                at(x, y, side) == v && (at(x, y, kTouchingSides[side][0]) == kMark ||
                                        at(x, y, kTouchingSides[side][1]) == kMark || (hasAcross && a == kMark));
            any = any || flags[side];
        }
        if (!any) return v;
        for (int side : kOrder) {
            if (!flags[side]) continue;
            // The cost of 100 finds no step number here: v is at most 1099 and numbers start at
            // 1001.
            for (int cost : {1, 100}) {
                if (at(x, y, kTouchingSides[side][0]) == v - cost || at(x, y, kTouchingSides[side][1]) == v - cost) {
                    work[static_cast<std::size_t>(tri(x, y, side))] = kMark;
                    return v - cost;
                }
            }
        }
        for (int side : kOrder) {
            int a = 0;
            if (!flags[side] || !across(x, y, side, a)) continue;
            for (int cost : {1, 100}) {
                if (a == v - cost) {
                    work[static_cast<std::size_t>(tri(x, y, side))] = kMark;
                    return v - cost;
                }
            }
        }
        return v;
    };
    int v = best - 1;
    // The trace stops on reaching 1001, the left wall's seed, which needs no mark. Each round has
    // to lower v, and a round that finds nothing gives up.
    for (int steps = 0; v != kBlankSeed; ++steps) {
        if (steps > cells * 4 || v <= kReached) return false;
        int next = v;
        for (int y = 0; y < kRows && next == v; ++y) {
            for (int x = 0; x < columns_ && next == v; ++x) {
                const int found = step(x, y, v);
                if (found != 0) next = found;
            }
        }
        if (next == v) return false;
        v = next;
    }
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            if (!At(x, y).occupied) continue;
            // One marked triangle is enough to take the whole tile.
            if (at(x, y, 0) != kMark && at(x, y, 1) != kMark && at(x, y, 2) != kMark && at(x, y, 3) != kMark) continue;
            if (At(x, y).bomb != 0) bombs.push_back({x, y, At(x, y).bomb});
            TakeAway(x, y, outcome);
        }
    }
    ++outcome.lines;
    return true;
}

// Runs one round of explosions and returns whether any tile was hit. Victims are gathered first
// and removed together at the end, so the order of the bombs within a round does not matter. Bombs
// caught in a blast are left in the list for the next round, which is why Land calls this until it
// returns false.
bool StacksWellModel::ExplodeBombs(const StacksWellModel& settledBefore, std::vector<std::array<int, 3>>& bombs,
                                   Outcome& outcome) {
    std::array<bool, kMaxColumns * kRows> victim{};
    bool any = false;
    const auto blast = [&](int x, int y, int kind) {
        const int reach = kind == kLargeSurround ? 2 : 1;
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                const int d = dx * dx + dy * dy;
                // A reach of 1 hits the eight neighbours. The larger bomb also hits the cells two
                // away in a straight line (2 * 2 + 0 = 4) but not a knight's move away (4 + 1 =
                // 5), twelve cells in all.
                if (d == 0 || d >= 5 || !IsWellCell(x + dx, y + dy) || !At(x + dx, y + dy).occupied) continue;
                victim[static_cast<std::size_t>(Index(x + dx, y + dy))] = true;
                any = true;
            }
        }
    };
    // Bombs taken away go off where they lay.
    for (const auto& bomb : bombs) blast(bomb[0], bomb[1], bomb[2]);
    bombs.clear();
    // A bomb on the well goes off when its four sides fit, as the sides stood
    // when the pass began.
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            const Cell& cell = At(x, y);
            if (!cell.occupied || cell.bomb == 0) continue;
            bool complete = true;
            for (int s = 0; s < 4 && complete; ++s) {
                // The line may already have taken neighbours away, so the sides are read from the
                // copy made before it.
                const int own = settledBefore.At(x, y).sides[static_cast<std::size_t>(s)];
                int facing = settledBefore.Facing(x, y, s);
                // A wall's triangle is blank where the side next to it is.
                if (!IsWellCell(x + kSideDx[s], y + kSideDy[s]) && (s != kNorthSide || y > kTopRow) && own == 0)
                    facing = 0;
                complete = SideFits(own, facing);
            }
            if (!complete) continue;
            const int kind = cell.bomb;
            // A blast leaves out its own centre, so the bomb's tile is marked separately.
            victim[static_cast<std::size_t>(Index(x, y))] = true;
            any = true;
            // This bomb has gone off; without the reset it would be listed below and go off again.
            At(x, y).bomb = 0;
            blast(x, y, kind);
        }
    }
    if (!any) return false;
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kTopRow; y <= kBottomRow; ++y) {
            if (!victim[static_cast<std::size_t>(Index(x, y))]) continue;
            if (At(x, y).bomb != 0) bombs.push_back({x, y, At(x, y).bomb});
            TakeAway(x, y, outcome);
        }
    }
    return true;
}

// Works up each column from the bottom, and each empty cell takes the nearest tile above it with
// its sides, bomb and all. Sides that meet after a drop are cleared only by the ResolveAll of the
// next pass.
bool StacksWellModel::Drop() {
    bool moved = false;
    for (int x = 1; x <= columns_ - 2; ++x) {
        for (int y = kBottomRow; y >= kTopRow; --y) {
            if (At(x, y).occupied) continue;
            for (int above = y - 1; above >= kTopRow; --above) {
                if (!At(x, above).occupied) continue;
                // A fixed tile holds up everything above it.
                if (!At(x, above).fixed) {
                    At(x, y) = At(x, above);
                    At(x, above) = Cell{};
                    moved = true;
                }
                break;
            }
        }
    }
    return moved;
}

// The caller has to give a resting cell, such as one from FindLandings, because the new tile is
// not dropped from (x, y). A cell that is not free returns an empty outcome and leaves the well
// unchanged.
StacksWellModel::Outcome StacksWellModel::Land(int x, int y, const std::array<int, 4>& sides, int bomb) {
    Outcome outcome;
    if (!IsFree(x, y)) return outcome;
    Cell& cell = At(x, y);
    cell.occupied = true;
    cell.fixed = false;
    cell.bomb = bomb;
    cell.sides = sides;
    for (int s = 0; s < 4; ++s) ClearPair(x, y, s);
    std::vector<std::array<int, 3>> bombs;
    // Each pass takes one line at most; the tiles above drop and the pass
    // runs again.
    for (int pass = 0; pass < 64; ++pass) {
        ResolveAll();
        bool anyBomb = false;
        for (const Cell& c : cells_) anyBomb = anyBomb || (c.occupied && c.bomb != 0);
        // The copy is taken after the sides have settled and before the line goes, and only when
        // there is a bomb to need it.
        const StacksWellModel before = anyBomb ? *this : StacksWellModel();
        const bool line = RemoveLine(outcome, bombs);
        bool exploded = false;
        if (anyBomb || !bombs.empty()) {
            while (ExplodeBombs(before, bombs, outcome)) exploded = true;
        }
        // A pass without a line or an explosion leaves nothing to drop, and its ResolveAll has
        // already settled the sides.
        if (!line && !exploded) break;
        Drop();
    }
    return outcome;
}
