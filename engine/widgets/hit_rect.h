#pragma once

// A rectangle of screen pixels for hit tests: a point is inside when
// left <= x < right and top <= y < bottom, so two rectangles that share an
// edge never both take a click.
struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};
