#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

// The Monsters board as the headless player sees it, in plain values that it
// can try moves on before it makes one, and the rules of fitting it plans by.

inline constexpr int kBlack = 1000;
inline constexpr Point kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // north, east, south, west

// Two facing sides that the board does not mark as a bad fit.
inline bool Compatible(int a, int b) {
    return a == b || a == 0 || b == 0 || a == kBlack || b == kBlack;
}

// Two facing sides that let both tiles be captured.
inline bool Fit(int a, int b) {
    return a != kBlack && b != kBlack && (a == b || a == 0 || b == 0);
}

// A side against the frame: a triangle there that it fits (none, -1, fits
// nothing).
inline bool FitsFrame(int side, int frame) {
    return frame != -1 && Fit(side, frame);
}

// Each playable cell's tile (its sides, its monster, whether it can be
// lifted) and what the frame shows beside it.
struct BoardModel {
    int columns = 0;
    int rows = 0;
    std::vector<char> playable;
    std::vector<char> filled;
    std::vector<std::array<int, 4>> sides;
    std::vector<int> monster;
    std::vector<char> movable;
    // The bomb a tile carries (0: none; 4 blows up two cells round it, any
    // other kind one). Kept only where the player's own search needs it.
    std::vector<int> bomb;
    // What a side faces when its neighbour is not a playable cell (-1: nothing).
    std::vector<std::array<int, 4>> frame;

    int Index(Point c) const { return c.y * columns + c.x; }
    bool Inside(Point c) const { return c.x >= 0 && c.y >= 0 && c.x < columns && c.y < rows; }
    bool Playable(Point c) const { return Inside(c) && playable[Index(c)]; }
    bool Free(Point c) const { return Playable(c) && !filled[Index(c)]; }
    // Every one of the cells, moved by (dx, dy), is free.
    bool AllFree(const std::vector<Point>& cells, int dx, int dy) const {
        return std::all_of(cells.begin(), cells.end(), [&](const Point& c) { return Free({c.x + dx, c.y + dy}); });
    }

    // Bad fits shown on the board: tile against tile once, tile against frame.
    int Mismatches() const {
        int count = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int i = y * columns + x;
                if (!playable[i] || !filled[i]) continue;
                for (int side = 0; side < 4; ++side) {
                    const Point next{x + kSteps[side].x, y + kSteps[side].y};
                    if (!Playable(next)) {
                        const int f = frame[i][side];
                        if (f != -1 && !Compatible(sides[i][side], f)) ++count;
                        continue;
                    }
                    if (side != 1 && side != 2) continue;
                    const int j = Index(next);
                    if (filled[j] && !Compatible(sides[i][side], sides[j][(side + 2) % 4])) ++count;
                }
            }
        return count;
    }

    void Put(Point c, const std::array<int, 4>& s, int id, bool canMove) {
        const int i = Index(c);
        filled[i] = 1, sides[i] = s, monster[i] = id, movable[i] = canMove;
    }
    void Clear(Point c) { filled[Index(c)] = 0; }
};

inline std::array<int, 4> ToArray(const std::vector<int>& v) {
    std::array<int, 4> a{};
    for (int k = 0; k < 4 && k < static_cast<int>(v.size()); ++k) a[k] = v[k];
    return a;
}

// Quarter turns clockwise on screen (one click on a placed tile each).
inline std::array<int, 4> Clockwise(std::array<int, 4> s, int turns) {
    for (int k = 0; k < turns; ++k) s = {s[3], s[0], s[1], s[2]};
    return s;
}

// The cells of monster id, row by row.
std::vector<Point> MonsterCells(const BoardModel& m, int id);

// A board of playable cells only, nothing on it; the grid's own edge fits
// every side.
BoardModel EmptyBoardModel(int columns, int rows);

// A tile of these sides on cell c makes no bad fit with what is round it.
bool FitsQuietly(const BoardModel& b, Point c, const std::array<int, 4>& s);

// A monster's cells after `turns` clicks, each the game's quarter turn left,
// which goes clockwise on screen ((x, y) goes to (-y, x)), moved back to
// start at (0, 0).
std::vector<Point> TurnedMonsterCells(std::vector<Point> cells, int turns);

// The top-left of the cells' bounding box.
Point BoxCorner(const std::vector<Point>& cells);

// Which tiles lie where, turned how: the same board gives the same value.
std::uint64_t BoardFingerprint(const BoardModel& m);
