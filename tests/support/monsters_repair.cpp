/*
 * Turns a layout of the board's pieces that has no bad fit into moves the player can make with the
 * mouse. PlanArrangementRepair adds the waiting piece to the position, lets SearchStall pick the
 * layout, has OrderMoves put its placements in a workable order, and has PlayerMoves translate the
 * steps. PlayerMoves replays each step through CarryMoves on its own copy of the board, so a plan
 * is handed back as found once all of it has been carried out there. Turns change meaning on the
 * way: a StallMove holds the total since the piece was read, a StallStep and a SearchMove hold
 * what to add now.
 */
#include "tests/support/monsters_repair.h"

#include <algorithm>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_stall_search.h"
#include "tests/support/monsters_tile_plan.h"

namespace {

// The tiles of monster `id` on `m` by cell, row by row, with their sides.
std::vector<std::pair<Point, std::array<int, 4>>> MonsterTiles(const BoardModel& m, int id) {
    std::vector<std::pair<Point, std::array<int, 4>>> tiles;
    for (const Point& c : MonsterCells(m, id)) tiles.push_back({c, m.sides[m.Index(c)]});
    return tiles;
}

// The steps of the arrangement as the player's moves, each made on a copy
// of the board as it goes: empty when one of them cannot be made there or
// does not lead where the arrangement says.
std::vector<SearchMove> PlayerMoves(BoardModel m, const StallPosition& position, const std::vector<StallStep>& steps,
                                    const WaitingPiece& waiting) {
    std::vector<SearchMove> moves;
    // Running total of turns per piece, since PlacedTiles wants the total while a step holds an
    // increment: a piece at 3 that gets 2 more stands at 1.
    std::vector<int> turned(position.pieces.size(), 0);
    for (const StallStep& step : steps) {
        const StallPiece& piece = position.pieces[step.piece];
        turned[step.piece] = (turned[step.piece] + step.turns) % 4;
        const StallMove placed{step.piece, step.to, turned[step.piece]};
        std::vector<std::pair<Point, std::array<int, 4>>> target = PlacedTiles(position, placed);
        // Same row by row order as MonsterTiles, because the two lists are compared entry by entry
        // below.
        std::sort(target.begin(), target.end(), [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
        });
        SearchMove move;
        int monsterId = 0;  // the monster whose tiles must land as the arrangement says
        if (piece.from == StallPiece::From::Dealt) {
            move = {SearchMove::Kind::PlaceTile, {-1, -1}, step.to, step.turns, 0};
        } else if (piece.from == StallPiece::From::WaitingMonster) {
            // Turned in its box as the player turns it.
            move = {SearchMove::Kind::PlaceMonster,
                    {-1, -1},
                    BoxCorner(PlacedCells(position, placed)),
                    step.turns,
                    waiting.monsterId};
            monsterId = waiting.monsterId;
        } else if (piece.from != StallPiece::From::Board) {
            // Held pieces and tray tiles have no matching player move, so a layout that needs one
            // gives no plan.
            return {};
        } else if (piece.monsterId == 0) {
            // A step that neither moves nor turns a single tile would be a wasted click.
            if (step.from == step.to && step.turns == 0) continue;
            move = {step.from == step.to ? SearchMove::Kind::Turn : SearchMove::Kind::MoveTile, step.from, step.to,
                    step.turns, 0};
        } else {
            monsterId = piece.monsterId;
            // Read from the board as it stands after the earlier steps; CarryMoves refuses a
            // monster move whose `from` is not this first cell.
            const std::vector<Point> cells = MonsterCells(m, monsterId);
            if (cells.empty()) return {};
            // The two kinds use `to` differently. MoveMonster takes an offset, so a first tile
            // going from (2,3) to (5,3) gives (3,0); TurnMonster takes the cell for the top-left
            // corner of the turned box.
            move = step.turns == 0 ? SearchMove{SearchMove::Kind::MoveMonster,
                                                cells.front(),
                                                {step.to.x - step.from.x, step.to.y - step.from.y},
                                                0,
                                                monsterId}
                                   : SearchMove{SearchMove::Kind::TurnMonster, cells.front(),
                                                BoxCorner(PlacedCells(position, placed)), step.turns, monsterId};
        }
        // Also advances m, so the next step is checked against the board this one leaves.
        if (!CarryMoves(m, waiting, {move})) return {};
        // A move can be possible and still leave other cells or sides than the layout has, as the
        // player turns a monster about its box and the layout about its first tile. Carrying on
        // from there would break the later steps.
        if (monsterId != 0 && MonsterTiles(m, monsterId) != target) return {};
        moves.push_back(move);
    }
    return moves;
}

// The layout's moves in an order that puts every piece down on free cells,
// found greedily: each board piece whose cells are free goes there; when
// none can, a single tile on a cell still wanted (failing that, a monster)
// steps aside to free cells that nothing wants; the pieces still to come go
// last, in their order.
// Empty when that does not reach the layout. Its cost is a few passes over
// the moves, whatever the board.
std::vector<StallStep> OrderMoves(const StallPosition& position, const std::vector<StallMove>& moves) {
    const int pieces = static_cast<int>(position.pieces.size());
    // Per cell the index of the piece on it, -1 when free, -2 for a tile that cannot move. The -2
    // matches no piece index, so canGo refuses such a cell to every piece.
    std::vector<int> owner(position.columns * position.rows, -1);
    for (const Point& c : position.fixedCells) owner[position.Index(c)] = -2;
    // (-1,-1) marks a piece not yet on the board; go then has no old cells to free.
    std::vector<Point> at(pieces, Point{-1, -1});
    std::vector<int> turned(pieces, 0);
    for (int p = 0; p < pieces; ++p)
        if (position.pieces[p].from == StallPiece::From::Board) {
            at[p] = position.pieces[p].cells.front();
            for (const Point& c : position.pieces[p].cells) owner[position.Index(c)] = p;
        }
    const auto cellsOf = [&](int p, Point first, int turns) { return PlacedCells(position, {p, first, turns}); };
    const auto canGo = [&](int p, const std::vector<Point>& cells) {
        return std::all_of(cells.begin(), cells.end(), [&](Point c) {
            return position.Playable(c) && (owner[position.Index(c)] == -1 || owner[position.Index(c)] == p);
        });
    };
    std::vector<StallStep> steps;
    const auto go = [&](int p, Point to, int absolute) {
        // The old cells are freed before the new ones are claimed; the other way round, a monster
        // shifted by one cell would wipe its claim on the cells both places share.
        if (at[p].x >= 0)
            for (const Point& c : cellsOf(p, at[p], turned[p])) owner[position.Index(c)] = -1;
        for (const Point& c : cellsOf(p, to, absolute)) owner[position.Index(c)] = p;
        // Records the increment: from 3 turns to a total of 1 is (1 - 3 + 4) % 4 = 2.
        steps.push_back({p, at[p], to, (absolute - turned[p] + 4) % 4});
        at[p] = to, turned[p] = absolute;
    };
    std::vector<StallMove> board, coming;
    for (const StallMove& move : moves)
        (position.pieces[move.piece].from == StallPiece::From::Board ? board : coming).push_back(move);
    std::vector<char> done(board.size(), 0);
    // Pieces stepping aside could trade places for ever, so the rounds are capped: 5 board pieces
    // get 28. Running out leaves some piece not done, and the result is empty.
    for (int guard = 0; guard < 4 * static_cast<int>(board.size()) + 8; ++guard) {
        bool moved = false;
        for (std::size_t i = 0; i < board.size(); ++i) {
            const StallMove& move = board[i];
            if (done[i] || !canGo(move.piece, cellsOf(move.piece, move.cell, move.turns % 4))) continue;
            // A piece that already lies as the layout wants is marked done without a step.
            if (!(at[move.piece] == move.cell && turned[move.piece] == move.turns % 4))
                go(move.piece, move.cell, move.turns % 4);
            done[i] = 1, moved = true;
        }
        if (std::all_of(done.begin(), done.end(), [](char d) { return d != 0; })) break;
        if (moved) continue;
        // Every piece left waits for a cell another holds.
        std::vector<char> wanted(owner.size(), 0);
        // Counts the goals of unfinished board pieces, not those of the pieces still to come. A
        // done piece is never moved again, so its cells need no mark; they are not free anyway.
        for (std::size_t i = 0; i < board.size(); ++i)
            if (!done[i])
                for (const Point& c : cellsOf(board[i].piece, board[i].cell, board[i].turns % 4))
                    if (position.Playable(c)) wanted[position.Index(c)] = 1;
        bool stepped = false;
        for (std::size_t i = 0; i < board.size() && !stepped; ++i) {
            const int p = board[i].piece;
            // The last pass moved nothing, so a single tile found on a wanted cell is blocking
            // another piece.
            if (done[i] || position.pieces[p].cells.size() != 1 || !wanted[position.Index(at[p])]) continue;
            for (std::size_t c = 0; c < owner.size() && !stepped; ++c)
                if (position.playable[c] && owner[c] == -1 && !wanted[c]) {
                    // Turns the cell index back into a point, with 8 columns 19 becomes (3,2). The
                    // tile keeps its turns, and its later move to the goal makes up the
                    // difference.
                    go(p, {static_cast<int>(c) % position.columns, static_cast<int>(c) / position.columns}, turned[p]);
                    stepped = true;
                }
        }
        // Failing that, a monster steps aside whole, turned as it fits.
        for (std::size_t i = 0; i < board.size() && !stepped; ++i) {
            const int p = board[i].piece;
            if (done[i] || position.pieces[p].cells.size() == 1) continue;
            for (std::size_t c = 0; c < owner.size() && !stepped; ++c)
                for (int turns = 0; turns < 4 && !stepped; ++turns) {
                    const Point first{static_cast<int>(c) % position.columns, static_cast<int>(c) / position.columns};
                    const std::vector<Point> cells = cellsOf(p, first, turns);
                    // canGo lets the monster overlap its own cells, so the place it already has
                    // must be ruled out or the step would change nothing.
                    if (!canGo(p, cells) || (first == at[p] && turns == turned[p])) continue;
                    if (std::any_of(cells.begin(), cells.end(), [&](Point q) { return wanted[position.Index(q)]; }))
                        continue;
                    go(p, first, turns);
                    stepped = true;
                }
        }
        // Nothing can give way, so another round would find the same deadlock.
        if (!stepped) return {};
    }
    if (!std::all_of(done.begin(), done.end(), [](char d) { return d != 0; })) return {};
    // These go down after the board pieces have settled, as their cells may have been occupied
    // until then.
    for (const StallMove& move : coming) {
        if (!canGo(move.piece, cellsOf(move.piece, move.cell, move.turns % 4))) return {};
        go(move.piece, move.cell, move.turns % 4);
    }
    return steps;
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
        // Offsets from the first cell, which may be negative: (1,0), (0,1) becomes (0,0), (-1,1).
        // The sides keep the same order as the cells.
        for (const Point& c : waiting.cells)
            monster.cells.push_back({c.x - waiting.cells.front().x, c.y - waiting.cells.front().y});
        monster.sides = waiting.monsterSides;
        position.pieces.push_back(monster);
    }
    // A layout whose monster moves find no order on a crowded board is
    // looked for again with the monsters turning only where they lie.
    for (const bool pinned : {false, true}) {
        // Each pass gets the full node allowance, so nodesUsed can reach twice `nodes`.
        const StallSearchResult found = SearchStall(position, nodes, destroy, pinned);
        plan.nodesUsed += found.nodes;
        if (found.answer != StallSearchResult::Answer::Found) {
            // Only the unpinned search can prove that no layout exists; the pinned one leaves
            // places out, so its failure proves nothing. For the same reason a proof makes the
            // second pass pointless, while a search stopped at its bound still gets it.
            plan.impossible = found.answer == StallSearchResult::Answer::None && !pinned;
            if (plan.impossible) break;
            continue;
        }
        const std::vector<StallStep> steps = OrderMoves(position, found.moves);
        // An empty list means no order was found or nothing has to move; neither yields a plan.
        if (steps.empty()) continue;
        std::vector<SearchMove> moves = PlayerMoves(seen, position, steps, waiting);
        if (moves.empty()) continue;
        plan.found = true;
        plan.moves = std::move(moves);
        return plan;
    }
    return plan;
}

// Changes m as it goes. On false, m keeps the moves already made and perhaps part of the failing
// one, so pass a copy when the old board is still needed.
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
                // `to` is the corner of the turned monster's box, and each turned cell is added to
                // it.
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
            // Cleared before the target is tested, otherwise a Turn, whose `to` equals its `from`,
            // would find its own tile in the way. The sides are copied out first.
            m.Clear(move.from);
            if (!m.Free(move.to)) return false;
            m.Put(move.to, Clockwise(sides, move.turns), 0, true);
            break;
        }
        case SearchMove::Kind::MoveMonster: {
            // All old cells are emptied on a copy before any tile lands. A monster on (2,2) and
            // (3,2) moved by (1,0) lands on (3,2), which is free only because of that; its sides
            // are still read from the untouched m.
            BoardModel after = m;
            const std::vector<Point> cells = MonsterCells(m, move.monsterId);
            // A first cell other than the planned one means the monster no longer lies where the
            // move expects it.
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
        case SearchMove::Kind::TurnMonster: {
            const std::vector<Point> cells = MonsterCells(m, move.monsterId);
            if (cells.empty() || cells.front() != move.from || !PutTurnedMonster(m, move)) return false;
            break;
        }
        }
    }
    return true;
}

bool DestroysMonster(const BoardModel& m) {
    std::vector<int> seen;
    for (std::size_t i = 0; i < m.filled.size(); ++i) {
        const int id = m.monster[i];
        // Tiles of one monster share an id, so each monster is tested once, at its first tile; ids
        // of 0 or less are not monsters.
        if (!m.playable[i] || !m.filled[i] || id <= 0 || std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        if (MonsterComplete(m, MonsterCells(m, id))) return true;
    }
    return false;
}
