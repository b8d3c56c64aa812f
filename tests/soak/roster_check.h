#pragma once

#include <string>

#include "flow/roster_text.h"

class Game;

// Empty when the roster file is there and every player of it reads back
// whole with the game's own reader; otherwise what is wrong.
std::string CheckRosterFileWhole();

// Empty when the roster file reads back whole with the game's own reader and
// holds exactly these players, in this order; otherwise what is wrong.
std::string CompareRosterFile(const Roster& expected);

// The roster file as it stands must read back whole (every player of it
// complete); then the game saves its roster, as it does on every way out,
// and the file must read back equal to it.
std::string CheckRosterFile(Game& game);
