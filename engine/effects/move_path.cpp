/*
 * Measures the straight way between two points and turns a speed into the rate and tick count by
 * which moves follow it.
 */
#include "engine/effects/move_path.h"

#include <algorithm>
#include <cmath>

#include "engine/safe_math.h"

namespace {

// A speed of 0 would divide by zero in EasedTicksAt and give a rate that never reaches 100.
int EffectiveSpeed(int speed) {
    return speed == 0 ? 1 : speed;
}

}  // namespace

MovePath MovePath::Between(Point from, Point to) {
    MovePath path;
    path.start = from;
    path.destination = to;
    // Widened before subtracting, so that far-apart coordinates cannot overflow an int.
    path.dx = static_cast<double>(to.x) - from.x;
    path.dy = static_cast<double>(to.y) - from.y;
    path.length = std::sqrt(path.dx * path.dx + path.dy * path.dy);
    return path;
}

float MovePath::RateAt(int speed) const {
    if (length == 0.0) {
        return 100.0f;
    }
    // A way of 300 by 400 has length 500; speed 10 gives 2 percent per tick, and 50 eased ticks.
    return std::min(static_cast<float>(EffectiveSpeed(speed) * 100.0 / length), 100.0f);
}

float MovePath::EasedTicksAt(int speed) const {
    return std::max(static_cast<float>(length / EffectiveSpeed(speed)), 1.0f);
}

Point MovePath::EasedPosition(int n, float easedTicks) const {
    // 3.141596, not pi to more places: the ease ends a hair short of 1.
    const double e = (1.0 - std::cos(n * 3.141596 / easedTicks)) * 0.5;
    return {SafeTrunc(e * dx + start.x), SafeTrunc(e * dy + start.y)};
}
