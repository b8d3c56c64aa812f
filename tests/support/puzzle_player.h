#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"

class CSquareGrid;
class Screen;

// A headless Puzzle player for tests and the level runs. It looks only at
// what a player sees (the board's tiles and sides, the colours facing them,
// which cells already have their star, the tile waiting beside the board)
// and answers with the clicks a player would make: pixel positions to
// release the left button on. It plays each possible move ahead on a copy of
// the board, and the best of those a move further, within a fixed number of
// positions per move, so that it plays the same game on every machine.
class PuzzlePlayer {
public:
    struct Move {
        Point cell;
        int turns = 0;  // left quarter turns, one click each
    };
    // The tile waiting to come in, and the side of the board it waits at.
    struct Waiting {
        std::array<int, 4> sides{};
        bool bomb = false;
        int entrySide = 0;
    };
    // Positions played ahead for one move at most: the player's time per
    // move is bounded, and the same on every machine.
    static constexpr int kPositionBudget = 1500;

    // Ticks the board must have stood full and still before the player
    // trusts what it sees.
    static constexpr int kStillTicks = 5;

    // The clicks to send on this tick; empty while the player waits. Without
    // a board (a help screen or the level not built yet) it clicks the
    // middle of the screen now and then, which closes help screens and cards.
    std::vector<Point> NextClicks(const CSquareGrid* board, const std::optional<Waiting>& waiting = std::nullopt);
    // The waiting tile of a Puzzle screen, when there is one.
    static std::optional<Waiting> WaitingOf(const Screen* screen);

    // A tile that fits after some turns of its own, preferring cells
    // without their star; nothing when there is none.
    static std::optional<Move> FindMove(const CSquareGrid& board);
    // The plan whose move, played ahead, leaves the best board: stars won,
    // tiles that can still be made to fit, blank ring triangles.
    static std::vector<Move> ChoosePlan(const CSquareGrid& board, const std::optional<Waiting>& waiting);
    // A tile already fits: the game is about to capture it.
    static bool HasFittingTile(const CSquareGrid& board);
    // The sides a tile shows after `turns` left quarter turns.
    static std::vector<int> TurnedSides(const std::vector<int>& sides, int turns);

private:
    // Ticks a board short of a tile waits before the player clicks beside
    // it, and where: no cell and no button lies there.
    static constexpr int kHeldTicks = 200;
    static constexpr Point kBesideTheBoard{1000, 20};
    int heldTicks_ = 0;
    int stillTicks_ = 0;
    int waitTicks_ = 0;
    int fallback_ = 0;
};

// While one lives, the player weighs boards as it did before it came to
// count every black tile left on a board against it: the level runs play a
// lost level again so, to tell the player's weakness from a deal no player
// could win. One at a time.
class ScopedBlackTilesUncounted {
public:
    ScopedBlackTilesUncounted();
    ~ScopedBlackTilesUncounted();
    ScopedBlackTilesUncounted(const ScopedBlackTilesUncounted&) = delete;
    ScopedBlackTilesUncounted& operator=(const ScopedBlackTilesUncounted&) = delete;
};
