#pragma once

#include <cstdint>

// One built-in Stacks level played through the hub by the headless player,
// from the main menu's "PlayStacks" word to the word that ends the level.
struct StacksRun {
    int level = 0;
    std::uint32_t seed = 0;  // of the level's random sequence
    bool won = false;
    bool lost = false;  // "GameLost"; neither means the tick budget ran out
    int linesToMake = 0;
    int linesMade = 0;
    int ticks = 0;        // hub ticks from the Play word to the end of the level
    int surprises = 0;    // landings that did not leave the well the player's model foresaw
    int slidesUnder = 0;  // tiles the player steered into a cell under a fixed tile
};

class Game;

// Writes the roster file: one player at that Stacks level who has seen every
// tutorial card.
void WriteStacksRoster(int level);

// From the main menu through the Stacks button and the Play button into the
// level, by mouse events; false when the level did not open.
bool EnterStacksLevelThroughHub(Game& game);

// In the current working directory (which needs the game's Data), with a
// fixed random sequence of its own (seed level + 1 unless given) and a player
// at that level who has seen every card.
StacksRun PlayStacksLevel(int level, int tickBudget);
StacksRun PlayStacksLevel(int level, int tickBudget, std::uint32_t seed);
