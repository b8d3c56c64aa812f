#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"

class CSquareGrid;

// What the headless Puzzle player knows of a still, full Puzzle board, as a
// copy it can play ahead on: the tiles' sides, the cells that have their
// star, and the border ring's triangles with the slot each moves to when the
// ring turns. Settle plays out a move the way the game resolves one:
// bombs and captures, the ring colouring and turning, the tiles sliding away
// from the entry side and the waiting tiles pushed in, until nothing more
// happens. Tiles still to be dealt are unknown: they fit nothing and are never
// captured, so the model never counts on luck.
class PuzzleBoardModel {
public:
    struct Tile {
        std::array<int, 4> sides{};  // north, east, south, west
        bool bomb = false;
        bool known = true;
    };

    explicit PuzzleBoardModel(const CSquareGrid& board);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool IsPlayable(int x, int y) const { return InGrid(x, y) && layout_->playable[Index(x, y)]; }
    bool HasStar(int x, int y) const { return stars_[Index(x, y)]; }
    const std::optional<Tile>& TileAt(int x, int y) const { return tiles_[Index(x, y)]; }
    int PlayableCount() const { return playableCount_; }
    int StarCount() const { return starCount_; }
    // Blank triangles of the ring, which fit any side.
    int BlankRingCount() const;

    // What faces side `side` of (x, y): a tile's side, a ring triangle, -1
    // (nothing, an empty cell), or nothing at all outside the grid, which any
    // side fits.
    std::optional<int> Facing(int x, int y, int side) const;
    bool IsComplete(int x, int y) const;

    // `turns` left quarter turns of the tile on the cell.
    void Turn(Point cell, int turns);
    // Resolves the board after the player's turns, with `waiting` the tile
    // waiting to come in from `entrySide` (unknown when not given). Answers
    // the stars gained; `nextEntrySide` (may be null) gets the side the next
    // tile will come from.
    int Settle(std::optional<Tile> waiting, int entrySide, int* nextEntrySide = nullptr);

    static std::array<int, 4> Turned(const std::array<int, 4>& sides, int turns);
    static bool Fits(int own, int facing);

private:
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x * rows_ + y); }
    int SideValue(int x, int y, int side) const;  // the edge array's value of a triangle
    int RingSlotAt(int x, int y, int side) const;
    bool Gravity(int direction);
    bool PushIn(int side, const Tile& tile);
    // One pass of bombs then captures; true when a tile left the board.
    bool Resolve(std::vector<Point>& pendingBombs);
    void ColourRingNextTo(int x, int y, const std::array<int, 4>& sides, const std::vector<int>& edges);
    void TakeOff(int x, int y);

    // What a move never changes: the cells and the ring's slots (per slot
    // its cell, side and successor; per triangle of the grid its slot or
    // -1), shared by every copy.
    struct Layout {
        std::vector<bool> playable;
        std::vector<Point> slotCells;
        std::vector<int> slotSides;
        std::vector<int> slotNext;
        std::vector<int> slotOfTriangle;
    };

    int columns_ = 0;
    int rows_ = 0;
    int playableCount_ = 0;
    int starCount_ = 0;
    std::shared_ptr<const Layout> layout_;
    std::vector<bool> stars_;
    std::vector<std::optional<Tile>> tiles_;
    // The value of the triangle standing in each slot of the ring.
    std::vector<int> slotValues_;
};
