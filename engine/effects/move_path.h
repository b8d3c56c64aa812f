#pragma once

#include "engine/geometry.h"

// A straight way from the target's start position to a destination, as the
// moving effects read it at their start.
struct MovePath {
    Point start;
    Point destination;
    double dx = 0.0;
    double dy = 0.0;
    double length = 0.0;  // in double precision

    static MovePath Between(Point from, Point to);

    // Percent of the way covered per tick at a speed in pixels per tick, at
    // most 100 (a zero distance gives 100). A speed of 0 counts as 1.
    float RateAt(int speed) const;
    // Ticks of an eased move at that speed, at least 1.
    float EasedTicksAt(int speed) const;
    // Where an eased move stands after n of its T ticks.
    Point EasedPosition(int n, float easedTicks) const;
};
