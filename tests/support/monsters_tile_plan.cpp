/*
 * Looks for tile moves that make a monster's surroundings fit or that cure bad fits, by
 * backtracking within a node budget. Plan and Repair turn their input into needs_; Solve then
 * resets the shared search state, and Search gives each need a tile, with candidates from Order
 * and a check by Allowed. At full depth Finish replays the choice on a copy of the board, finds
 * homes for displaced tiles and accepts or rejects the result. The first accepted plan ends the
 * search, so candidate order decides which plan comes out. An empty cells_ marks a repair and
 * changes the rules in Search and Finish.
 */
#include "tests/support/monsters_tile_plan.h"

#include <algorithm>

namespace {

// A depth-first search over the cells to fill, most demanding first, each
// tried with the tile already there, the last plan's choice, the waiting
// tile and then the others, in their four turns.
class MonsterPlanner {
public:
    MonsterPlanner(const BoardModel& m, std::vector<PoolTile> pool, int budget, const PlanMemory& remembered)
        : m_(m), pool_(std::move(pool)), budget_(budget), remembered_(remembered) {
        // Maps a board index to the pool tile standing there, or -1. The waiting tile is left out
        // because its cell (-1, -1) has no index.
        poolAt_.assign(m.playable.size(), -1);
        for (std::size_t p = 0; p < pool_.size(); ++p)
            if (!pool_[p].waiting) poolAt_[m.Index(pool_[p].cell)] = static_cast<int>(p);
    }

    int NodesLeft() const { return budget_; }
    // Only plans that leave no bad fit at all.
    void RequireNoBadFit() { clean_ = true; }

    // Walks the outline of the monster and gathers what each neighbouring cell must show. Sides
    // that face the frame or a tile outside the pool cannot be changed by moving tiles, so a
    // misfit there gives up before any node is spent. If no cell is left to fill, the result is
    // also "not found".
    MonsterPlan Plan(const std::vector<Point>& monsterCells) {
        MonsterPlan none;
        cells_ = monsterCells;
        needs_.clear();
        std::vector<int> needAt(m_.playable.size(), -1);
        for (const Point& c : cells_) {
            for (int side = 0; side < 4; ++side) {
                const Point next{c.x + kSteps[side].x, c.y + kSteps[side].y};
                if (Own(next) || !m_.Inside(next)) continue;
                const int v = m_.sides[m_.Index(c)][side];
                if (!m_.Playable(next)) {
                    if (!FitsFrame(v, m_.frame[m_.Index(c)][side])) return none;
                    continue;
                }
                const int j = m_.Index(next);
                if (m_.filled[j] && poolAt_[j] < 0) {
                    if (!Fit(v, m_.sides[j][(side + 2) % 4])) return none;
                    continue;
                }
                // Several monster sides can face one cell, so their demands collect in a single
                // need. A cell with the monster to its north and to its west ends up with wants
                // for its sides 0 and 3.
                if (needAt[j] < 0) {
                    needAt[j] = static_cast<int>(needs_.size());
                    needs_.push_back({next, {}});
                }
                needs_[needAt[j]].wants.push_back({(side + 2) % 4, v});
            }
        }
        if (needs_.empty()) return none;
        return Solve();
    }

    // Tiles for `cells` (each holding a single tile in a bad fit now) that
    // fit in with everything round them.
    MonsterPlan Repair(const std::vector<Point>& cells) {
        // With cells_ empty, Own is false everywhere and the needs carry no wants, so Allowed
        // judges a tile by its surroundings alone.
        cells_.clear();
        needs_.clear();
        for (const Point& c : cells) needs_.push_back({c, {}});
        return Solve();
    }

private:
    MonsterPlan Solve() {
        MonsterPlan none;
        // The most demanding cells first.
        std::stable_sort(needs_.begin(), needs_.end(),
                         [](const Need& a, const Need& b) { return a.wants.size() > b.wants.size(); });
        needIndex_.assign(m_.playable.size(), -1);
        for (std::size_t n = 0; n < needs_.size(); ++n) needIndex_[m_.Index(needs_[n].cell)] = static_cast<int>(n);
        // A default step has pool -1, which Allowed reads as "nothing placed here yet".
        assigned_.assign(needs_.size(), PlanStep{});
        used_.assign(pool_.size(), 0);
        best_ = none;
        Search(0);
        return best_;
    }

    struct Need {
        Point cell;
        std::vector<std::pair<int, int>> wants;  // side of the cell, monster side it faces
    };

    bool Own(Point c) const { return std::find(cells_.begin(), cells_.end(), c) != cells_.end(); }

    // Tells whether need n may show sides s, given the needs assigned so far. Sides towards the
    // monster must pass Fit through the wants; the frame and other tiles are tested with
    // Compatible.
    bool Allowed(int n, const std::array<int, 4>& s) const {
        for (const auto& [side, v] : needs_[n].wants)
            if (!Fit(s[side], v)) return false;
        const Point cell = needs_[n].cell;
        for (int side = 0; side < 4; ++side) {
            const Point q{cell.x + kSteps[side].x, cell.y + kSteps[side].y};
            if (Own(q) || !m_.Inside(q)) continue;
            if (!m_.Playable(q)) {
                const int f = m_.frame[m_.Index(cell)][side];
                if (f != -1 && !Compatible(s[side], f)) return false;
                continue;
            }
            const int j = m_.Index(q);
            // The tile now on another need's cell is ignored, since the plan decides that cell
            // anew. If that need is still unassigned the pair is checked later, when its own turn
            // comes.
            if (needIndex_[j] >= 0) {
                const PlanStep& other = assigned_[needIndex_[j]];
                if (other.pool >= 0 && !Compatible(s[side], other.sides[(side + 2) % 4])) return false;
                continue;
            }
            // This reads the board as it stands, so a tile that an earlier step has taken from
            // cell j still counts at its old place.
            if (m_.filled[j] && !Compatible(s[side], m_.sides[j][(side + 2) % 4])) return false;
        }
        return true;
    }

    // Candidates for need n: the tile already there, the remembered choice,
    // the waiting tile, then the others; the fewest turns first.
    std::vector<int> Order(int n) const {
        std::vector<int> order;
        const int here = poolAt_[m_.Index(needs_[n].cell)];
        if (here >= 0) order.push_back(here);
        // The memory holds sides, not pool indexes, so a pool tile qualifies if one of its four
        // turns shows the remembered sides. Only its index is kept; Search goes through the turns
        // again from 0.
        for (const auto& [cell, sides] : remembered_)
            if (cell == needs_[n].cell)
                for (std::size_t p = 0; p < pool_.size(); ++p)
                    for (int t = 0; t < 4; ++t)
                        if (Clockwise(pool_[p].sides, t) == sides &&
                            std::find(order.begin(), order.end(), static_cast<int>(p)) == order.end())
                            order.push_back(static_cast<int>(p));
        for (std::size_t p = 0; p < pool_.size(); ++p)
            if (pool_[p].waiting && std::find(order.begin(), order.end(), static_cast<int>(p)) == order.end())
                order.push_back(static_cast<int>(p));
        for (std::size_t p = 0; p < pool_.size(); ++p)
            if (std::find(order.begin(), order.end(), static_cast<int>(p)) == order.end())
                order.push_back(static_cast<int>(p));
        return order;
    }

    void Search(std::size_t n) {
        if (best_.found || budget_ <= 0) return;
        if (n == needs_.size()) {
            Finish();
            return;
        }
        for (int p : Order(static_cast<int>(n))) {
            if (used_[p]) continue;
            std::vector<std::array<int, 4>> tried;
            for (int turns = 0; turns < 4; ++turns) {
                // Each turn tried costs a node, even one skipped just below as a repeat. Leaving
                // here is clean because this depth has nothing assigned at this point.
                if (--budget_ <= 0) return;
                const std::array<int, 4> s = Clockwise(pool_[p].sides, turns);
                // A tile with sides 1, 2, 1, 2 looks the same after two turns, so searching below
                // it again would only repeat the same subtree.
                if (std::find(tried.begin(), tried.end(), s) != tried.end()) continue;
                tried.push_back(s);
                if (!Allowed(static_cast<int>(n), s)) continue;
                used_[p] = 1;
                assigned_[n] = {p, needs_[n].cell, turns, s};
                Search(n + 1);
                // Both marks must be undone before the next turn, or the tile would stay taken and
                // Allowed would compare neighbours with a stale step.
                assigned_[n] = PlanStep{};
                used_[p] = 0;
                if (best_.found) return;
            }
        }
        // A cell in a bad fit may also be left empty.
        if (cells_.empty()) {
            // Pool -1 keeps the cell empty for Allowed and Finish. The tile standing there, unless
            // another need uses it, becomes an eviction and needs a home.
            assigned_[n] = {-1, needs_[n].cell, 0, {}};
            Search(n + 1);
            assigned_[n] = PlanStep{};
        }
    }

    // A free cell for a tile pushed out (or the waiting tile), where it makes
    // no bad fit now nor once the plan is done.
    // Cells free now come first; a cell that a tile of the plan leaves will
    // do too.
    bool Home(BoardModel& after, const std::array<int, 4>& sides, PlanStep* step) const {
        for (int pass = 0; pass < 2; ++pass)
            for (int y = 0; y < m_.rows; ++y)
                for (int x = 0; x < m_.columns; ++x) {
                    const Point c{x, y};
                    // Pass 0 takes cells free on the present board, pass 1 those that only the
                    // plan frees. Cells of the plan itself are excluded even when they are to stay
                    // empty.
                    if (m_.Free(c) != (pass == 0) || !after.Free(c) || needIndex_[m_.Index(c)] >= 0) continue;
                    for (int turns = 0; turns < 4; ++turns) {
                        const std::array<int, 4> s = Clockwise(sides, turns);
                        if ((pass == 0 && !FitsQuietly(m_, c, s)) || !FitsQuietly(after, c, s)) continue;
                        // Recording the tile on the copy keeps the next homeless tile off this
                        // cell and lets it be checked against this one.
                        after.Put(c, s, 0, true);
                        step->to = c, step->turns = turns, step->sides = s;
                        return true;
                    }
                }
        return false;
    }

    void Finish() {
        BoardModel after = m_;
        MonsterPlan plan;
        // Every old place is cleared before anything is put down. If two tiles swap cells,
        // clearing one after placing the other would wipe out the tile just placed.
        for (std::size_t p = 0; p < pool_.size(); ++p)
            if (used_[p] && !pool_[p].waiting) after.Clear(pool_[p].cell);
        std::vector<int> evicted;
        for (const Need& need : needs_) {
            const int here = poolAt_[m_.Index(need.cell)];
            if (here >= 0 && !used_[here]) evicted.push_back(here);
            if (here >= 0) after.Clear(need.cell);
        }
        for (const PlanStep& step : assigned_) {
            if (step.pool < 0) continue;
            after.Put(step.to, step.sides, 0, true);
            const PoolTile& tile = pool_[step.pool];
            // A tile that stays in its cell unturned is still listed as a fill but costs no move.
            if (tile.waiting || tile.cell != step.to || step.turns != 0) ++plan.moves;
            plan.fills.push_back(step);
        }
        for (int p : evicted) {
            PlanStep step;
            step.pool = p;
            // Homes are given out in order without backtracking. One tile without a home drops
            // this assignment, and Search goes on to the next.
            if (!Home(after, pool_[p].sides, &step)) return;
            plan.evictions.push_back(step);
            ++plan.moves;
        }
        for (std::size_t p = 0; p < pool_.size(); ++p)
            if (pool_[p].waiting && !used_[p]) {
                plan.waitingHome.pool = static_cast<int>(p);
                if (!Home(after, pool_[p].sides, &plan.waitingHome)) return;
            }
        const int before = m_.Mismatches();
        // With 3 bad fits before and 3 after, a plan round a monster passes but a repair does not,
        // as it has to end with fewer.
        if (after.Mismatches() > before || (cells_.empty() && after.Mismatches() >= before)) return;
        if (clean_ && after.Mismatches() > 0) return;
        plan.found = true;
        best_ = plan;
    }

    // The board and remembered_ are held by reference, so both must outlive the planner.
    const BoardModel& m_;
    std::vector<PoolTile> pool_;
    int budget_;
    bool clean_ = false;
    const PlanMemory& remembered_;
    std::vector<int> poolAt_;
    std::vector<Point> cells_;
    std::vector<Need> needs_;
    std::vector<int> needIndex_;
    std::vector<PlanStep> assigned_;
    std::vector<char> used_;
    MonsterPlan best_;
};

}  // namespace

MonsterPlan PlanRoundMonster(const BoardModel& m, const std::vector<PoolTile>& pool, int nodes,
                             const PlanMemory& remembered, const std::vector<Point>& monsterCells) {
    return MonsterPlanner(m, pool, nodes, remembered).Plan(monsterCells);
}

MonsterPlan PlanRepair(const BoardModel& m, const std::vector<PoolTile>& pool, int nodes, const PlanMemory& remembered,
                       const std::vector<Point>& cells, bool noBadFitLeft, int* nodesUsed) {
    MonsterPlanner planner(m, pool, nodes, remembered);
    if (noBadFitLeft) planner.RequireNoBadFit();
    // Each search level still open when the budget runs out may take one more node while it
    // unwinds, so NodesLeft can be negative. The clamp keeps the reported use at or below the
    // nodes given.
    const MonsterPlan plan = planner.Repair(cells);
    *nodesUsed = nodes - std::max(0, planner.NodesLeft());
    return plan;
}

// Every side of the monster fits what it faces.
bool MonsterComplete(const BoardModel& m, const std::vector<Point>& cells) {
    for (const Point& c : cells)
        for (int side = 0; side < 4; ++side) {
            const Point q{c.x + kSteps[side].x, c.y + kSteps[side].y};
            if (std::find(cells.begin(), cells.end(), q) != cells.end() || !m.Inside(q)) continue;
            const int v = m.sides[m.Index(c)][side];
            if (!m.Playable(q)) {
                if (!FitsFrame(v, m.frame[m.Index(c)][side])) return false;
                continue;
            }
            const int j = m.Index(q);
            // An empty playable cell beside the monster counts as not fitting, so a complete
            // monster is closed in on all its sides within the board.
            if (!m.filled[j] || !Fit(v, m.sides[j][(side + 2) % 4])) return false;
        }
    return true;
}

// The single tiles a plan may move: every movable one but those round a
// monster that already fits, which stay where they are. `open` gets the
// monsters that do not fit yet.
std::vector<PoolTile> FreeTiles(const BoardModel& m, std::vector<int>* open) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < m.filled.size(); ++i)
        if (m.filled[i] && m.monster[i] > 0 && std::find(ids.begin(), ids.end(), m.monster[i]) == ids.end())
            ids.push_back(m.monster[i]);
    std::vector<char> keep(m.filled.size(), 0);
    for (int id : ids) {
        const std::vector<Point> cells = MonsterCells(m, id);
        if (!MonsterComplete(m, cells)) {
            open->push_back(id);
            continue;
        }
        // A tile that touches both a complete and an open monster is kept too, since one complete
        // neighbour is enough to hold it.
        for (const Point& c : cells)
            for (const Point& step : kSteps)
                if (m.Playable({c.x + step.x, c.y + step.y})) keep[m.Index({c.x + step.x, c.y + step.y})] = 1;
    }
    std::vector<PoolTile> pool;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const int i = m.Index({x, y});
            // Entries made here are never the waiting tile, so that one is not part of the result.
            if (m.filled[i] && m.monster[i] == 0 && m.movable[i] && !keep[i])
                pool.push_back({{x, y}, m.sides[i], false});
        }
    return pool;
}
