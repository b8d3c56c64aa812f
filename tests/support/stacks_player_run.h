#pragma once

// One built-in Stacks level played through the hub by the headless player,
// from the main menu's "PlayStacks" word to the word that ends the level.
struct StacksRun {
    int level = 0;
    bool won = false;
    bool lost = false;      // "GameLost"; neither means the tick budget ran out
    int linesToMake = 0;
    int linesMade = 0;
    int ticks = 0;          // hub ticks from the Play word to the end of the level
};

// In the current working directory (which needs the game's Data), with a
// seeded generator and a player at that level who has seen every card.
StacksRun PlayStacksLevel(int level, int tickBudget);
