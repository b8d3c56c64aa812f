/*
 * Works out the wall and floor cells of the Stacks well and the pixel its board starts at; both
 * functions depend on the column count alone.
 */
#include "board/stacks_well.h"

StacksWellBorders BuildStacksWellBorders(int columns) {
    StacksWellBorders borders;
    for (int row = 1; row <= 8; ++row) {
        borders.left.push_back({0, row});
    }
    for (int row = 1; row <= 8; ++row) {
        borders.right.push_back({columns - 1, row});
    }
    for (int column = 1; column <= columns - 1; ++column) {
        borders.bottom.push_back({column, 9});
    }
    return borders;
}

Point StacksWellOrigin(int columns) {
    if (columns == 7) return {284, 120};
    if (columns == 9) return {220, 120};
    return {0, 0};
}
