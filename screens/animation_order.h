#pragma once

#include <string>

// A change that an input handler asks of the next tick's update (turn the
// tile of a cell, move the falling tile to a column), so that input never
// changes the board in the middle of a tick. Screens queue them and carry
// them out first in, first out.
struct AnimationOrder {
    AnimationOrder() = default;
    // Note the order: the cell comes before the target pixel.
    AnimationOrder(std::string kind, int cellX, int cellY, int targetX, int targetY, int speed);

    // "Rotation90Degres" (a quarter turn) or "SimpleTranslation" (the
    // falling Stacks tile sideways).
    std::string kind;
    int targetX = 0;
    int targetY = 0;
    // Duration or speed handed to the effect that carries the order out.
    int speed = 1;
    int cellX = 0;
    int cellY = 0;
};
