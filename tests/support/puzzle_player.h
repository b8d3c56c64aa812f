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
    static constexpr int kStillTicks = 40;

    // The clicks to send on this tick; empty while the player waits. Without
    // a board (a help screen or the level not built yet) it clicks the
    // middle of the screen now and then, which closes help screens and cards.
    std::vector<Point> NextClicks(const CSquareGrid* board);

    // The best move on a still board: a tile that fits after some turns,
    // preferring cells without their star; else a turn that lets a
    // neighbour fit next; nothing when neither exists.
    static std::optional<Move> FindMove(const CSquareGrid& board);
    // The sides a tile shows after `turns` left quarter turns.
    static std::vector<int> TurnedSides(const std::vector<int>& sides, int turns);

private:
    int stillTicks_ = 0;
    int waitTicks_ = 0;
    int fallback_ = 0;
};
