#pragma once

// A cell's sides in their stored order, 0 north, 1 east, 2 south, 3 west: the
// step to the neighbouring cell across each (rows grow downwards).
inline constexpr int kNorthSide = 0;
inline constexpr int kEastSide = 1;
inline constexpr int kSouthSide = 2;
inline constexpr int kWestSide = 3;
inline constexpr int kSideCount = 4;
inline constexpr int kSideDx[4] = {0, 1, 0, -1};
inline constexpr int kSideDy[4] = {-1, 0, 1, 0};

// The two triangles of the same cell that touch a side's triangle: east and
// west for north and south, north and south for east and west.
inline constexpr int kTouchingSides[4][2] = {{1, 3}, {0, 2}, {1, 3}, {0, 2}};

// A black side or triangle: it fits nothing and is never blanked.
inline constexpr int kBlackSide = 1000;
