// Small round objects drawn in several places: gems, bombs, stars, sparkles.
#pragma once

#include "canvas.h"

namespace art {

void DrawGem(cairo_t* cr, double cx, double cy, double r, Rgb colour);
void DrawBomb(Canvas& canvas, double cx, double cy, double r);
void DrawStar(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline);
void DrawSparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);
// An arrow head pointing along (dx, dy) with its tip at (x, y).
void DrawArrow(cairo_t* cr, double x, double y, double dx, double dy, double size, Rgb colour);

}  // namespace art
