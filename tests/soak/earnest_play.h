#pragma once

#include <cstdint>
#include <optional>

#include "tests/soak/screen_identity.h"
#include "tests/soak/soak_random.h"
#include "tests/support/monsters_player.h"
#include "tests/support/puzzle_player.h"
#include "tests/support/stacks_player.h"

class Game;
class Screen;

// Now and then a Puzzle, Stacks or Monsters level is played in earnest, from the
// moment its screen is made, by the headless players of the tests, so that
// won levels, the score screen after them and the roster's new scores come
// up between the random input. It gives up after a while, or as soon as
// anything but that level's screen is in front.
class EarnestPlay {
public:
    explicit EarnestPlay(std::uint64_t seed) : random_(seed) {}

    // Sends this tick's input when it is playing; false when it is not, and
    // the random input has the tick.
    bool Act(Game& game);

    std::uint32_t GetLevelsTaken() const { return taken_; }

private:
    void Take(Game& game, const Screen& screen);

    SoakRandom random_;
    // The screen last looked at, and the one played in earnest if any.
    ScreenIdentity seen_;
    ScreenIdentity playing_;
    std::optional<PuzzlePlayer> puzzle_;
    std::optional<StacksPlayer> stacks_;
    std::optional<MonstersPlayer> monsters_;
    int ticks_ = 0;
    std::uint32_t taken_ = 0;
};
