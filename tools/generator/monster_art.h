// The monsters: an outline round the union of their cells with a friendly
// face on the top cell; the tiles under them show through.
#pragma once

#include <utility>
#include <vector>

#include "canvas.h"

namespace art {

using Cells = std::vector<std::pair<int, int>>;

// Cells of monster type 1..12 after `turns` quarter turns clockwise on
// screen, shifted so the bounding box starts at (0, 0).
Cells MonsterCells(int type, int turns);

// Index of the cell that carries the face: the top cell of the upright
// monster, nearest its middle. The face turns round the body with it.
int MonsterHead(const Cells& upright);

// Draws the monster outline and face for `cells` (cell size `cell` px) with
// its top-left at (x, y); the face sits on cell `head`, always upright.
void DrawMonster(Canvas& canvas, const Cells& cells, int head, Rgb colour, double x = 0, double y = 0,
                 double cell = 64);

Rgb MonsterColour(int type);

}  // namespace art
