#pragma once

#include <string>

#include "player/player.h"

class Game;

// Plays one Puzzle or timed Puzzle level through the game hub as a player
// would: from the main menu's game button and Play button to the end of the
// level, with left-button releases at pixel positions only, the moves chosen
// by the headless PuzzlePlayer from what is on the board. The working folder
// must hold a roster whose first player is at the wanted level with the
// tutorial cards seen.
struct PuzzleHubRun {
    // "GameWon", "GameLost", or empty when the tick limit ran out.
    std::string word;
    // Ticks from the level's first update to its word.
    int ticks = 0;
    // The screen's score on the tick of its word, and what the player's
    // record holds afterwards (0 when nothing was recorded).
    int screenScore = 0;
    // The score panel had counted up to its target by then.
    bool scoreReachedTarget = false;
    // Where the timed clock's hand was (-1 untimed).
    int clockPosition = -1;
    int recordedScore = 0;
    bool recorded = false;
    bool scoreScreenOpened = false;
    // The menu page the hub went back to.
    std::string screenAfter;
};

// Writes the roster file: one player, its level of `mode` set by `level`
// won levels, every tutorial card already seen, and the Puzzle game far
// enough on for the timed page to be open.
void WritePuzzleRoster(PlayerMode mode, int level);

// From the main menu through the game's page and its Play button into the
// level; false when the level did not open.
bool EnterPuzzleLevelThroughHub(Game& game, PlayerMode mode);

// Drives `game` (just made, on the roster above) through the menu into the
// level and plays it; idle stops the player after the level starts.
PuzzleHubRun PlayPuzzleLevelThroughHub(Game& game, PlayerMode mode, int tickLimit, bool idle = false);
