#pragma once

#include <vector>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_move_search.h"
#include "tests/support/monsters_stall_search.h"

// The Monsters player's search for a way out of a bad fit that its beam
// cannot mend in a few moves: an arrangement of the pieces on the board
// (and the waiting tile or monster, when given) with no bad fit anywhere, and
// an order of the player's own moves that reaches it. It sees only the board
// (`board`, its pieces only, and `seen`, the same board as the player's
// model) and the waiting piece. At most `nodes` cells are tried per
// arrangement search.
struct RepairPlan {
    bool found = false;
    std::vector<SearchMove> moves;
    long long nodesUsed = 0;
    // No such arrangement exists at all (the search ran to its end).
    bool impossible = false;
};

// With destroy, a layout that also makes every side of some monster fit.
RepairPlan PlanArrangementRepair(StallPosition board, const BoardModel& seen, const WaitingPiece& waiting,
                                 long long nodes, bool destroy = false);

// The board once every move is made as the player makes it; false when one
// cannot be made there.
bool CarryMoves(BoardModel& m, const WaitingPiece& waiting, const std::vector<SearchMove>& moves);

// Some monster on the board fits on every side: capture time destroys it.
bool DestroysMonster(const BoardModel& m);
