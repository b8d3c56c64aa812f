#pragma once

#include <array>
#include <vector>

#include "board/cell_sides.h"

// The headless Stacks player's own model of the well and of the rules it
// plans with: where a falling tile can get to (it may slide sideways into a
// cell under a fixed tile, since the well tests only the point under the
// middle of the tile's bottom edge), how a landed tile's sides clear against
// its neighbours and the walls, the lines (chains of blank triangles from
// wall to wall, found and traced as the board does), the bombs and the drop
// of the tiles above what was taken away.
class StacksWellModel {
public:
    static constexpr int kBlack = kBlackSide;
    static constexpr int kRows = 10;  // the open row, eight rows of well, the floor
    static constexpr int kTopRow = 1;
    static constexpr int kBottomRow = 8;
    static constexpr int kMaxColumns = 9;

    struct Cell {
        bool occupied = false;
        bool fixed = false;  // a tile that never falls
        int bomb = 0;
        std::array<int, 4> sides{};  // north, east, south, west as the tile lies
    };

    // One way down for a falling tile: the column it leaves the top in, then
    // sideways steps each taken while its bottom edge is in a row.
    struct Slide {
        int row = 0;
        int column = 0;  // the column it moves to
    };
    struct Landing {
        int column = 0;
        int row = 0;
        int topColumn = 0;
        std::vector<Slide> slides;
    };

    // What one landing did.
    struct Outcome {
        int lines = 0;
        int tilesRemoved = 0;
        int fixedRemoved = 0;
        int blackRemoved = 0;
    };

    StacksWellModel() = default;
    StacksWellModel(int columns, int leftWall, int rightWall, int floor);

    int GetColumns() const { return columns_; }
    int FirstColumn() const { return 1; }
    int LastColumn() const { return columns_ - 2; }
    static bool IsWellRow(int row) { return row >= kTopRow && row <= kBottomRow; }
    bool IsWellCell(int x, int y) const { return x >= 1 && x <= columns_ - 2 && IsWellRow(y); }
    const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
    Cell& At(int x, int y) { return cells_[Index(x, y)]; }
    bool IsFree(int x, int y) const { return IsWellCell(x, y) && !At(x, y).occupied; }

    // Every cell a falling tile can come to rest on, with the cheapest way
    // there (fewest sideways steps inside the well).
    std::vector<Landing> FindLandings() const;
    // The free cells a falling tile can pass through or come to rest on,
    // indexed column * kRows + row.
    std::array<bool, kMaxColumns * kRows> FindReachableCells() const;

    // The tile lands on the cell: its sides clear against their neighbours,
    // then lines, bombs and drops run until the well is still.
    Outcome Land(int x, int y, const std::array<int, 4>& sides, int bomb);

    // The value a side of a well cell meets across its edge: a tile's side,
    // a wall's colour, -1 for an empty cell or the open row.
    int Facing(int x, int y, int side) const;

private:
    static constexpr int kUnreached = 1 << 30;
    // The fewest sideways steps to each state of a falling tile (the cell
    // under the middle of its bottom edge) and the state it came from.
    std::array<int, kMaxColumns * kRows> FindWays(std::array<int, kMaxColumns * kRows>& from) const;
    static int Index(int x, int y) { return x * kRows + y; }
    void ClearPair(int x, int y, int side);
    void ResolveAll();
    // Takes the tiles of the line away when there is one; the bombs among
    // them are added to `bombs` (cell and kind).
    bool RemoveLine(Outcome& outcome, std::vector<std::array<int, 3>>& bombs);
    bool ExplodeBombs(const StacksWellModel& settledBefore, std::vector<std::array<int, 3>>& bombs, Outcome& outcome);
    bool Drop();
    void TakeAway(int x, int y, Outcome& outcome);

    int columns_ = 7;
    int leftWall_ = 0;
    int rightWall_ = 0;
    int floor_ = 0;
    std::array<Cell, kMaxColumns * kRows> cells_{};
};
