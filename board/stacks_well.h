#pragma once

#include <vector>

#include "engine/geometry.h"

// The Stacks well: a board of `columns` (7 or 9) by 10 cells whose left wall
// is column 0 and right wall column columns - 1, rows 1 to 8, with the floor
// in row 9 from column 1 to columns - 1. There is no top border: row 0 is open
// space above the well.
inline constexpr int kStacksWellRows = 10;

struct StacksWellBorders {
    std::vector<Point> top;  // always empty
    std::vector<Point> right;
    std::vector<Point> bottom;
    std::vector<Point> left;
};

StacksWellBorders BuildStacksWellBorders(int columns);

// The board's top-left pixel, centring the well on x = 508: (284, 120) for 7
// columns, (220, 120) for 9; (0, 0) for any other width.
Point StacksWellOrigin(int columns);
