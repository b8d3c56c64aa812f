/*
 * Fills an order's fields in one go, moving the kind string in.
 */
#include "screens/animation_order.h"

#include <utility>

AnimationOrder::AnimationOrder(std::string kind, int cellX, int cellY, int targetX, int targetY, int speed)
    : kind(std::move(kind)), targetX(targetX), targetY(targetY), speed(speed), cellX(cellX), cellY(cellY) {}
