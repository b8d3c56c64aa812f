#pragma once

#include <array>
#include <vector>

class Game;
class CSquareGrid;
class StacksScreen;
class TileBase;

// A headless Stacks player. It looks only at what a player sees on the
// screen (the falling tile, the well with its walls and tiles, the stack of
// tiles to come) and answers with the key events a player can send: Space
// releases to turn the falling tile, Left and Right releases to move it,
// a Down press to drop it. For each new falling tile it tries every column
// and turn against its own model of the rules: sides that face an equal
// colour or a blank clear each other, and a line is a chain of blank
// triangles from wall to wall.
class StacksPlayer {
public:
    explicit StacksPlayer(Game& game) : game_(game) {}

    // Looks at the screen after a tick and sends the keys for it.
    void Act();

private:
    // One cell's four triangles in view order, or empty.
    struct Cell {
        bool occupied = false;
        std::array<int, 4> sides{};
    };
    using Well = std::vector<std::vector<Cell>>;  // [column][row]

    Well ReadWell(const CSquareGrid& board) const;
    // How good the well is after the tile with these sides lands in a column.
    double Evaluate(const Well& well, const CSquareGrid& board, int column, const std::array<int, 4>& sides) const;
    // The cheapest chain from wall to wall: 0 when a line is there.
    int ChainCost(const Well& well, const CSquareGrid& board) const;
    void Steer(const StacksScreen& screen, const TileBase& tile);

    Game& game_;
    const TileBase* handled_ = nullptr;
    bool downHeld_ = false;
};
