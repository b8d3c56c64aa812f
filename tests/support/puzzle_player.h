#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

class CSquareGrid;

// A headless Puzzle player for tests and the level runs. It looks only at the
// board (its tiles' cells and sides, the colours facing them, which cells
// already have their star) and answers with the clicks a player would make:
// pixel positions to release the left button on.
class PuzzlePlayer {
public:
    struct Move {
        Point cell;
        int turns = 0;  // left quarter turns, one click each
    };

    // Ticks the board must have stood full and still before the player
    // trusts what it sees.
    static constexpr int kStillTicks = 5;

    // The clicks to send on this tick; empty while the player waits. Without
    // a board (a help screen or the level not built yet) it clicks the
    // middle of the screen now and then, which closes help screens and cards.
    std::vector<Point> NextClicks(const CSquareGrid* board);

    // A tile that fits after some turns of its own, preferring cells
    // without their star; nothing when there is none.
    static std::optional<Move> FindMove(const CSquareGrid& board);
    // The turns that make some tile fit, its neighbours turned first where
    // they must be: a cell without its star when one can be had, else any;
    // of those, the one that colours the fewest blank ring triangles and
    // needs the fewest turns. Empty when no tile can be made to fit.
    static std::vector<Move> FindPlan(const CSquareGrid& board);
    // A tile already fits: the game is about to capture it.
    static bool HasFittingTile(const CSquareGrid& board);
    // The sides a tile shows after `turns` left quarter turns.
    static std::vector<int> TurnedSides(const std::vector<int>& sides, int turns);

private:
    int stillTicks_ = 0;
    int waitTicks_ = 0;
    int fallback_ = 0;
};
