#pragma once

// Every screen a player sits on, each with the roster it starts from and the
// way the hub is brought to it, as in play: the window checks and the
// benchmarks of the game at rest go through the same list.

#include <functional>
#include <string>
#include <vector>

class Game;

struct RestingScreen {
    std::string name;
    // Writes the roster file into the empty working folder.
    std::function<void()> writeRoster;
    // Brings the hub, just made on that roster, to the screen; false when it
    // did not come.
    std::function<bool(Game&)> enter;
    // The screen is still the one entered.
    std::function<bool(const Game&)> isOn;
};

std::vector<RestingScreen> RestingScreens();
