#pragma once

// The text of "Orvane.ply": for every player, in roster order, a name line
// (blanks written as 'X') and the player's block; then the line "end".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/player.h"

using Roster = std::vector<std::unique_ptr<Player>>;

struct RosterParse {
    Roster players;                     // every complete, valid player, in file order
    bool damaged = false;               // part of the text will not survive a rewrite
    std::vector<std::string> problems;  // one line per problem, for the log
};

// Reads any text without failing: a player whose block is damaged is left
// out and reading goes on with the next name; an overlong name is cut and out
// of range scores are clamped, both counted as damage.
RosterParse ParseRosterText(std::string_view text);

// The name a player is written under: white space made blanks, cut to the
// longest name the reader takes, and "end" or an empty name made "player".
std::string RepairedName(const std::string& name);

// The file's text. `problems` gets a line for every player written under a
// repaired name.
std::string FormatRosterText(const Roster& roster, std::vector<std::string>& problems);
