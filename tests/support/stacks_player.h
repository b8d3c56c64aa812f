#pragma once

#include <array>
#include <functional>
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
    // Where the keys go: a virtual key pressed (down) or released.
    using KeySink = std::function<void(unsigned virtualKey, bool down)>;

    // The keys go straight to the game's key handlers.
    explicit StacksPlayer(Game& game);
    // The keys go where `keys` sends them (such as a real window's queue);
    // the player still reads the screen from `game`.
    StacksPlayer(Game& game, KeySink keys) : game_(game), keys_(std::move(keys)) {}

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
    KeySink keys_;
    const TileBase* handled_ = nullptr;
    bool downHeld_ = false;
};
