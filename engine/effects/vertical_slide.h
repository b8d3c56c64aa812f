#pragma once

#include "engine/safe_math.h"

// The slide shared by UnfoldAndSlide and SlideAndFold: y at `ticksIntoSlide`
// of a slide from startY to finalY that takes half the duration. The step is
// a floating division, so a slide upwards runs linearly too.
inline int SlideY(int startY, int finalY, int duration, double ticksIntoSlide) {
    const double perTick = static_cast<double>(finalY - startY) / SafeDivisor(duration);
    return startY - SafeTrunc(ticksIntoSlide * perTick * -2.0);
}
