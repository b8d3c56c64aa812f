#pragma once

// Small value types shared by sprite groups, effects and screens.

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct ScaleXY {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const ScaleXY&) const = default;
};
