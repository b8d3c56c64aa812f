#pragma once

#include <array>
#include <functional>
#include <vector>

#include "tests/support/stacks_well_model.h"

class Game;
class CSquareGrid;
class StacksScreen;
class TileBase;

// A headless Stacks player. It looks only at what a player sees on the
// screen (the well with its walls and tiles, the falling tile, the tile
// waiting above the well and the front tile of the stack) and answers with
// the key events a player can send: Space releases to turn the falling tile,
// Left and Right releases to move it, a Down press to drop it.
//
// For each new falling tile it searches the landings of the three tiles it
// knows on its own model of the well (StacksWellModel), a fixed number of
// landings per tile at most, so a move costs the same on any machine. A
// landing may need a sideways step late in the fall, into a cell under a
// fixed tile; the player sends it once the tile's bottom edge is in that row.
class StacksPlayer {
public:
    // Where the keys go: a virtual key pressed (down) or released.
    using KeySink = std::function<void(unsigned virtualKey, bool down)>;

    // The most landings the search plays out on its model for one falling tile.
    static constexpr int kLandingBudget = 1500;

    // The keys go straight to the game's key handlers.
    explicit StacksPlayer(Game& game);
    // The keys go where `keys` sends them (such as a real window's queue);
    // the player still reads the screen from `game`.
    StacksPlayer(Game& game, KeySink keys) : game_(game), keys_(std::move(keys)) {}

    // Looks at the screen after a tick and sends the keys for it.
    void Act();

    // How many times the well, when the next tile came, was not what the
    // model said the last landing would leave: its rules against the game's.
    int GetSurprises() const { return surprises_; }
    // How many tiles were steered into a cell under a fixed tile.
    int GetSlidesUnder() const { return slidesUnder_; }

    // A tile as the player knows it: its sides as it lies now and its bomb.
    struct Piece {
        std::array<int, 4> sides{};
        int bomb = 0;
    };
    // Where the first of the pieces goes: quarter turns (each one place
    // clockwise) and the way down.
    struct Choice {
        int turns = 0;
        StacksWellModel::Landing landing;
        bool found = false;
    };
    // The search itself, on a model: the pieces in the order they will fall,
    // and the lines still to make.
    static Choice Choose(const StacksWellModel& well, const std::vector<Piece>& pieces, int linesLeft);

private:
    StacksWellModel ReadWell(const CSquareGrid& board);
    void Steer(const StacksScreen& screen, const TileBase& tile);
    void SlideWhenDue(const StacksScreen& screen, const TileBase& tile);

    Game& game_;
    KeySink keys_;
    const TileBase* handled_ = nullptr;
    bool downHeld_ = false;
    // The tiles that stood in the well before any tile fell never fall.
    bool lookedAtStart_ = false;
    std::vector<const TileBase*> fixedTiles_;
    // The walls' and floor's colours as last seen next to an empty cell.
    int leftWall_ = -1;
    int rightWall_ = -1;
    int floor_ = -1;
    // The sideways steps still to take on the way down, and the column the
    // tile is in.
    std::vector<StacksWellModel::Slide> slides_;
    std::size_t nextSlide_ = 0;
    int column_ = 0;
    // The well the last landing should leave.
    StacksWellModel expected_;
    bool expecting_ = false;
    int surprises_ = 0;
    int slidesUnder_ = 0;
};
