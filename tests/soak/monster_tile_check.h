#pragma once

#include <string>

class Game;

// The tiles of every monster made on the current Monsters screen are on
// the board, in the player's hand or destroyed at capture time: the reason
// when some are not, empty otherwise (and when no Monsters screen is up).
// `checked` is set when a Monsters screen was counted.
std::string CheckMonsterTiles(const Game& game, bool& checked);
