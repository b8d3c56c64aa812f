#pragma once

#include <climits>
#include <cmath>

// Truncation towards zero of a floating value, as the effects' formulas use it,
// but defined for every input: NaN gives 0 and values beyond the int range are
// clamped, so a degenerate scale or duration can never reach an undefined
// float-to-int conversion.
inline int SafeTrunc(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Durations, periods and half periods are divisors: 0 (or a negative value)
// counts as 1 so that no formula divides by zero.
inline unsigned SafeDivisor(int value) {
    return value < 1 ? 1u : static_cast<unsigned>(value);
}

// Brings an angle in degrees that fell below 0 back up by whole turns. Very
// large negative values are reduced first so the loop stays short.
inline float RaiseAngleAboveZero(float degrees) {
    if (degrees < -36000.0f) {
        degrees = std::fmod(degrees, 360.0f);
    }
    while (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}
