#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "tests/support/monsters_board_model.h"

// The Monsters player's searches for where single tiles should go: round a
// monster so that every one of its sides fits, or out of a bad fit. Each
// search visits at most a fixed number of nodes, so that a look at the board
// costs the same however the game stands.

// One tile the player may move: a single movable tile on the board, or the
// waiting tile (cell -1, -1).
struct PoolTile {
    Point cell;
    std::array<int, 4> sides;
    bool waiting = false;
};

// Where one tile goes: pool index (-1: the cell is left empty), the cell, and
// the sides it shows there after `turns` clicks.
struct PlanStep {
    int pool = -1;
    Point to;
    int turns = 0;
    std::array<int, 4> sides{};
};

// Tiles for the cells a search was given, and where the tiles they push out
// of those cells go.
struct MonsterPlan {
    bool found = false;
    int moves = 0;
    std::vector<PlanStep> fills;
    std::vector<PlanStep> evictions;  // tiles moved out of the cells round the monster
    PlanStep waitingHome;             // the waiting tile when no fill takes it
};

// The cells and sides of the last plan, tried first by the next search so
// that a plan holds from one look to the next.
using PlanMemory = std::vector<std::pair<Point, std::array<int, 4>>>;

// Tiles of `pool` round the monster on `monsterCells` that make every one of
// its sides fit, with no more bad fits on the board than now.
MonsterPlan PlanRoundMonster(const BoardModel& m, const std::vector<PoolTile>& pool, int nodes,
                             const PlanMemory& remembered, const std::vector<Point>& monsterCells);

// Tiles of `pool` (or none) for `cells`, each holding a single tile in a bad
// fit now, that leave fewer bad fits (none at all with noBadFitLeft);
// *nodesUsed gets the nodes the search visited.
MonsterPlan PlanRepair(const BoardModel& m, const std::vector<PoolTile>& pool, int nodes, const PlanMemory& remembered,
                       const std::vector<Point>& cells, bool noBadFitLeft, int* nodesUsed);

// Every side of the monster on `cells` fits what it faces.
bool MonsterComplete(const BoardModel& m, const std::vector<Point>& cells);

// The single tiles a plan may move: every movable one but those round a
// monster that already fits, which stay where they are. `open` gets the
// monsters that do not fit yet.
std::vector<PoolTile> FreeTiles(const BoardModel& m, std::vector<int>* open);
