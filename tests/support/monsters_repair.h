#pragma once

#include <vector>

#include "tests/support/monsters_move_search.h"

class CSquareGrid;
class TileBase;

// The Monsters player's search for a way out of a bad fit that its beam
// cannot mend in a few moves: an arrangement of the pieces on the board
// (and the waiting tile, when given) with no bad fit anywhere, and an order
// of the player's own moves that reaches it. It sees only the board and the
// waiting tile. At most `nodes` cells are tried per arrangement search.
struct RepairPlan {
    bool found = false;
    std::vector<SearchMove> moves;
    long long nodesUsed = 0;
};

RepairPlan PlanArrangementRepair(const CSquareGrid& board, const TileBase* waiting, long long nodes);
