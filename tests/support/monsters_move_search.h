#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "tests/support/monsters_board_model.h"

// The Monsters player's search over its own moves on a copy of the board: a
// beam of the best boards a few moves deep, each board scored by how close
// it is to destroying its monsters and how free of bad fits it is. The
// search visits at most a fixed number of boards, so that a look costs the
// same on any machine and gives the same answer.

// The piece the game offers and the player has not set down yet.
struct WaitingPiece {
    enum class Kind { None, Tile, Monster };
    Kind kind = Kind::None;
    std::array<int, 4> sides{};  // a tile's sides
    int bomb = 0;                // and its bomb
    // A monster as it lies in its box now: each tile's cell from the top-left
    // of the monster's bounding box, and its sides.
    std::vector<Point> cells;
    std::vector<std::array<int, 4>> monsterSides;
    int monsterId = 0;
};

// One move of the player. PlaceTile and PlaceMonster set the waiting piece
// down with its (for a monster, bounding box's) top-left on `to` after
// `turns` clicks (each a quarter turn clockwise on screen); Turn turns the
// single tile on `from`; MoveTile moves it to `to` and turns it there;
// MoveMonster moves the monster on `from` by the offset `to`; TurnMonster
// lifts the monster on `from`, gives it `turns` clicks in the hand and sets
// it down with its bounding box's top-left on `to`.
struct SearchMove {
    enum class Kind { PlaceTile, PlaceMonster, Turn, MoveTile, MoveMonster, TurnMonster };
    Kind kind = Kind::Turn;
    Point from;
    Point to;
    int turns = 0;
    int monsterId = 0;
};

struct SearchLimits {
    int depth = 3;
    int beam = 8;
    int nodes = 20000;
    // What one move costs against the board's score: the timed game pays
    // for every move with its clock.
    int moveCost = 2;
    // The timed game cannot take the waiting tile while the board shows a
    // bad fit.
    bool placeOnlyWithoutBadFit = false;
    // The waiting tile is the wave's last: once it is down on a board without
    // a bad fit, capture time comes, and the board is scored as it leaves.
    bool captureAfterPlacing = false;
};

struct SearchResult {
    bool found = false;
    std::vector<SearchMove> moves;
    int score = 0;    // of the board the moves end on, less their cost
    int badFits = 0;  // on that board
    int nodesUsed = 0;
};

// The board's score: bad fits weigh most, then every monster's sides that
// fit and the monsters that would be destroyed at capture time (every tile
// fitting, or hit by a bomb that goes off), the black tiles a bomb would
// clear, then the single tiles' fitting sides and the empty cells that few
// tiles could fill. A board without bomb kinds has no bombs. *badFits (when
// given) gets the bad fits.
int ScoreBoard(const BoardModel& m, int* badFits);

// The board's score once capture time has taken what it takes: every
// monster destroyed weighs most, then the board left, then its empty cells.
int ScoreAfterCapture(const BoardModel& m);

// The best moves found: with a waiting piece, the best board on which it has
// been set down; without one, the best board at all (found is false when no
// board beats the present one).
SearchResult SearchMoves(const BoardModel& m, const WaitingPiece& waiting, const SearchLimits& limits);

// The board after a TurnMonster move; false (and the board as it was) when
// the turned monster does not lie on free cells there.
bool PutTurnedMonster(BoardModel& m, const SearchMove& move);

// The monster's cells and sides after `turns` clicks, each the game's
// quarter turn left (clockwise on screen: a north side goes east), from the
// top-left of its bounding box.
void TurnMonsterLeft(const std::vector<Point>& cells, const std::vector<std::array<int, 4>>& sides, int turns,
                     std::vector<Point>* turnedCells, std::vector<std::array<int, 4>>* turnedSides);
