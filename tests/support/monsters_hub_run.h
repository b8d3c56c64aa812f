#pragma once

#include <string>

#include "player/player.h"

class Game;

// Plays one Monsters or timed Monsters level through the game hub as a
// player would: the main menu's game button and Play button, then the
// headless MonstersPlayer's presses, moves and releases until the level's
// word. The working folder must hold a roster from WriteMonstersRoster.
struct MonstersHubRun {
    // "GameWon", "GameLost", or empty when the tick limit ran out.
    std::string word;
    // Ticks from the level's first update to its word.
    int ticks = 0;
    int screenScore = 0;
    bool recorded = false;
    int recordedScore = 0;
    bool scoreScreenOpened = false;
    // Monsters left on the objective counter when the run ended.
    int monstersLeft = -1;
    // The most monster tiles ever missing from the board, the hand and the
    // captures at once: 0 when none was lost.
    int monsterTilesLost = 0;
    // The most monster tiles ever there beyond those made: 0 when none was
    // made up.
    int monsterTilesMadeUp = 0;
    // How the run spent its ticks since the monsters left last changed: with
    // a bad fit on the board, with a monster waiting in its box, and with a
    // dealt tile waiting to be placed (a run that stalls shows where).
    int ticksSinceLastChange = 0;
    int ticksWithBadFit = 0;
    int ticksWithMonsterWaiting = 0;
    int ticksWithTileWaiting = 0;
    // The board as the run left it (MonstersPlayer::DescribeBoard).
    std::string board;
};

// One player at `level` of the mode with every tutorial card seen, and
// Monsters far enough on for the timed page to be open.
void WriteMonstersRoster(PlayerMode mode, int level);

// idle: the player only closes the help, and never touches a piece.
MonstersHubRun PlayMonstersLevelThroughHub(Game& game, PlayerMode mode, int tickLimit, bool idle = false);
