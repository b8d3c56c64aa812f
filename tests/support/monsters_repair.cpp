#include "tests/support/monsters_repair.h"

#include <algorithm>
#include <climits>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_stall_search.h"
#include "tests/support/monsters_tile_plan.h"

namespace {

Point TopLeft(const std::vector<Point>& cells) {
    Point corner{INT_MAX, INT_MAX};
    for (const Point& c : cells) corner = {std::min(corner.x, c.x), std::min(corner.y, c.y)};
    return corner;
}

// The tiles of monster `id` on `m` by cell, row by row, with their sides.
std::vector<std::pair<Point, std::array<int, 4>>> MonsterTiles(const BoardModel& m, int id) {
    std::vector<std::pair<Point, std::array<int, 4>>> tiles;
    for (const Point& c : MonsterCells(m, id)) tiles.push_back({c, m.sides[m.Index(c)]});
    return tiles;
}

// The steps of the arrangement as the player's moves, each checked on a copy
// of the board as it goes: empty when one of them does not lead where the
// arrangement says.
std::vector<SearchMove> PlayerMoves(BoardModel m, const StallPosition& position, const std::vector<StallStep>& steps,
                                    const WaitingPiece& waiting) {
    std::vector<SearchMove> moves;
    std::vector<int> turned(position.pieces.size(), 0);
    for (const StallStep& step : steps) {
        const StallPiece& piece = position.pieces[step.piece];
        turned[step.piece] = (turned[step.piece] + step.turns) % 4;
        std::vector<std::pair<Point, std::array<int, 4>>> target =
            PlacedTiles(position, {step.piece, step.to, turned[step.piece]});
        std::sort(target.begin(), target.end(), [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
        });
        SearchMove move;
        if (piece.from == StallPiece::From::Dealt) {
            if (!m.Free(step.to)) return {};
            move = {SearchMove::Kind::PlaceTile, {-1, -1}, step.to, step.turns, 0};
            m.Put(step.to, target.front().second, 0, true);
        } else if (piece.from == StallPiece::From::WaitingMonster) {
            // Turned in its box as the player turns it, it must lie where
            // the arrangement puts it.
            std::vector<Point> cells;
            std::vector<std::array<int, 4>> sides;
            TurnMonsterLeft(waiting.cells, waiting.monsterSides, step.turns, &cells, &sides);
            std::vector<Point> targetCells;
            for (const auto& [cell, s] : target) targetCells.push_back(cell);
            const Point corner = TopLeft(targetCells);
            move = {SearchMove::Kind::PlaceMonster, {-1, -1}, corner, step.turns, waiting.monsterId};
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const Point c{corner.x + cells[k].x, corner.y + cells[k].y};
                if (!m.Free(c)) return {};
                m.Put(c, sides[k], waiting.monsterId, true);
            }
            if (MonsterTiles(m, waiting.monsterId) != target) return {};
        } else if (piece.from != StallPiece::From::Board) {
            return {};
        } else if (piece.monsterId == 0) {
            const int i = m.Index(step.from);
            if (!m.filled[i] || m.monster[i] != 0 || !m.movable[i]) return {};
            const std::array<int, 4> sides = m.sides[i];
            if (step.from == step.to) {
                if (step.turns == 0) continue;
                move = {SearchMove::Kind::Turn, step.from, step.from, step.turns, 0};
            } else {
                if (!m.Free(step.to)) return {};
                move = {SearchMove::Kind::MoveTile, step.from, step.to, step.turns, 0};
                m.Clear(step.from);
            }
            m.Put(step.to, Clockwise(sides, step.turns), 0, true);
        } else {
            const int id = piece.monsterId;
            const std::vector<Point> cells = MonsterCells(m, id);
            if (cells.empty()) return {};
            if (step.turns == 0) {
                const Point offset{step.to.x - step.from.x, step.to.y - step.from.y};
                move = {SearchMove::Kind::MoveMonster, cells.front(), offset, 0, id};
                BoardModel after = m;
                for (const Point& c : cells) after.Clear(c);
                for (const Point& c : cells) {
                    const Point to{c.x + offset.x, c.y + offset.y};
                    if (!after.Free(to)) return {};
                    after.Put(to, m.sides[m.Index(c)], id, true);
                }
                m = std::move(after);
            } else {
                std::vector<Point> targetCells;
                for (const auto& [cell, sides] : target) targetCells.push_back(cell);
                move = {SearchMove::Kind::TurnMonster, cells.front(), TopLeft(targetCells), step.turns, id};
                if (!PutTurnedMonster(m, move)) return {};
            }
            if (MonsterTiles(m, id) != target) return {};
        }
        moves.push_back(move);
    }
    return moves;
}

}  // namespace

RepairPlan PlanArrangementRepair(StallPosition position, const BoardModel& seen, const WaitingPiece& waiting,
                                 long long nodes, bool destroy) {
    RepairPlan plan;
    if (waiting.kind == WaitingPiece::Kind::Tile) {
        StallPiece dealt;
        dealt.from = StallPiece::From::Dealt;
        dealt.cells = {{0, 0}};
        dealt.sides = {waiting.sides};
        position.pieces.push_back(dealt);
    } else if (waiting.kind == WaitingPiece::Kind::Monster && !waiting.cells.empty()) {
        StallPiece monster;
        monster.from = StallPiece::From::WaitingMonster;
        monster.monsterId = waiting.monsterId;
        for (const Point& c : waiting.cells)
            monster.cells.push_back({c.x - waiting.cells.front().x, c.y - waiting.cells.front().y});
        monster.sides = waiting.monsterSides;
        position.pieces.push_back(monster);
    }
    // A layout whose monster moves find no order on a crowded board is
    // looked for again with the monsters turning only where they lie.
    for (const bool pinned : {false, true}) {
        const StallSearchResult found = SearchStall(position, nodes, destroy, pinned);
        plan.nodesUsed += found.nodes;
        if (found.answer != StallSearchResult::Answer::Found) {
            plan.impossible = found.answer == StallSearchResult::Answer::None && !pinned;
            if (plan.impossible) break;
            continue;
        }
        const std::vector<StallStep> steps = OrderStallMoves(position, found.moves);
        if (steps.empty()) continue;
        std::vector<SearchMove> moves = PlayerMoves(seen, position, steps, waiting);
        if (moves.empty()) continue;
        plan.found = true;
        plan.moves = std::move(moves);
        return plan;
    }
    return plan;
}

bool CarryMoves(BoardModel& m, const WaitingPiece& waiting, const std::vector<SearchMove>& moves) {
    for (const SearchMove& move : moves) {
        switch (move.kind) {
        case SearchMove::Kind::PlaceTile:
            if (waiting.kind != WaitingPiece::Kind::Tile || !m.Free(move.to)) return false;
            m.Put(move.to, Clockwise(waiting.sides, move.turns), 0, true);
            break;
        case SearchMove::Kind::PlaceMonster: {
            std::vector<Point> cells;
            std::vector<std::array<int, 4>> sides;
            TurnMonsterLeft(waiting.cells, waiting.monsterSides, move.turns, &cells, &sides);
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const Point c{move.to.x + cells[k].x, move.to.y + cells[k].y};
                if (!m.Free(c)) return false;
                m.Put(c, sides[k], waiting.monsterId, true);
            }
            break;
        }
        case SearchMove::Kind::Turn:
        case SearchMove::Kind::MoveTile: {
            const int i = m.Index(move.from);
            if (!m.filled[i] || !m.movable[i] || m.monster[i] != 0) return false;
            const std::array<int, 4> sides = m.sides[i];
            m.Clear(move.from);
            if (!m.Free(move.to)) return false;
            m.Put(move.to, Clockwise(sides, move.turns), 0, true);
            break;
        }
        case SearchMove::Kind::MoveMonster: {
            BoardModel after = m;
            const std::vector<Point> cells = MonsterCells(m, move.monsterId);
            if (cells.empty() || cells.front() != move.from) return false;
            for (const Point& c : cells) after.Clear(c);
            for (const Point& c : cells) {
                const Point to{c.x + move.to.x, c.y + move.to.y};
                if (!after.Free(to)) return false;
                after.Put(to, m.sides[m.Index(c)], move.monsterId, true);
            }
            m = after;
            break;
        }
        case SearchMove::Kind::TurnMonster:
            if (MonsterCells(m, move.monsterId).front() != move.from || !PutTurnedMonster(m, move)) return false;
            break;
        }
    }
    return true;
}

bool DestroysMonster(const BoardModel& m) {
    std::vector<int> seen;
    for (std::size_t i = 0; i < m.filled.size(); ++i) {
        const int id = m.monster[i];
        if (!m.playable[i] || !m.filled[i] || id <= 0 || std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        if (MonsterComplete(m, MonsterCells(m, id))) return true;
    }
    return false;
}
