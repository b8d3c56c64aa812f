#pragma once

// The board every game screen holds one of (made as a CSquareGrid). The board
// folder completes this interface with the tile factory, placement, geometry,
// rules passes, board effects and point counters.
class CGrid {
public:
    virtual ~CGrid() = default;

    // Pixel x of the board's left and right edges.
    virtual int GetLeft() const = 0;
    virtual int GetRight() const = 0;
};
