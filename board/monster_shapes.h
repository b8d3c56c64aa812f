#pragma once

#include <array>

// The twelve monsters as cell offsets (dx, dy) from each monster's first
// cell, y growing downwards. The game builds its monsters from this table and
// the art generator draws their pictures from it, so a monster's picture
// always covers exactly the tiles it is made of. Plain data only: the
// generator includes it without the rest of the game.
namespace monster_shapes {

struct CellOffset {
    int dx;
    int dy;
};

struct Shape {
    int size;
    std::array<CellOffset, 5> cells;  // the first `size` are used
};

inline constexpr int kTypeCount = 12;

// Index = type - 1.
inline constexpr std::array<Shape, kTypeCount> kShapes = {{
    {2, {{{0, 0}, {0, 1}}}},
    {3, {{{0, 0}, {0, 1}, {0, -1}}}},
    {5, {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}}},
    {3, {{{0, 0}, {0, 1}, {1, 0}}}},
    {4, {{{0, 0}, {0, 1}, {0, -1}, {1, 0}}}},
    {5, {{{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}}}},
    {4, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
    {4, {{{0, 0}, {0, -1}, {1, -1}, {0, 1}}}},
    {4, {{{0, 0}, {0, -1}, {1, 0}, {1, 1}}}},
    {5, {{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}}}},
    {5, {{{0, 0}, {0, -1}, {1, -1}, {0, 1}, {-1, 1}}}},
    {5, {{{0, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}}}},
}};

// Null for a type outside 1..12.
constexpr const Shape* Find(int type) {
    return type >= 1 && type <= kTypeCount ? &kShapes[type - 1] : nullptr;
}

}  // namespace monster_shapes
