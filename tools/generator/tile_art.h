// The tile look shared by the board's layers and every picture that shows a
// tile: four glossy bevelled triangles meeting in the centre.
#pragma once

#include <array>

#include "canvas.h"

namespace art {

// Alpha (0..255) of the north triangle at each pixel of the 64x64 cell. The
// other sides are exact quarter turns of it, and the four add up to 255.
const std::array<unsigned char, 64 * 64>& NorthMask();

// Paints side `side` (0 N, 1 E, 2 S, 3 W) of a tile in `colour` onto a 64x64
// canvas, scaled into `box` when the box is not the 64x64 cell.
void PaintSide(Canvas& canvas, int side, Rgb colour, double x = 0, double y = 0, double scale = 1);

// A whole tile: four sides (digits into the palette, -1 for the near-black pawn).
void PaintTile(Canvas& canvas, const std::array<int, 4>& digits, double x = 0, double y = 0, double scale = 1);

}  // namespace art
