#pragma once

// One level of each game, built by the level builders from a level index and
// read (never changed) by the game screen that plays it.

#include <vector>

struct PuzzleLevel {
    int levelNumber = 0;  // 0 opens the help screen
    int layout = 0;       // board layout 0..24
    int colourCount = 0;
    int oneBlankPercent = 0;  // new tiles with one blank side
    int twoBlankPercent = 0;  // new tiles with two blank sides
    int blackInterval = 0;    // a black item every n progress steps; 0 none
    int bombInterval = 0;     // a bomb item every n progress steps; 0 none
    int clockSpeed = 0;       // timed speed step 1..3; 0 untimed
};

struct MonstersLevel {
    int levelNumber = 0;
    int layout = 0;
    int colourCount = 0;
    int oneBlankPercent = 0;
    int twoBlankPercent = 0;
    int threeBlankPercent = 0;
    int fourBlankPercent = 0;
    int bombInterval = 0;   // every n-th tray place gets a bomb tile; 0 none
    int blackInterval = 0;  // every n-th tray place gets a black tile; 0 none
    int clockSpeed = 0;
    std::vector<int> monsterTypes;  // monster shapes 1..12, in order
    int monsterCount = 0;           // entries of monsterTypes
};

// A cell of the Stacks well: the column counts the well's own columns (the
// board column is one more, past the left wall); the row is the board row.
struct LevelCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const LevelCell&, const LevelCell&) = default;
};

struct StacksLevel {
    int levelNumber = 0;
    int bottomColour = 0;  // wall colours; 0 = a blank wall
    int leftColour = 0;
    int rightColour = 0;
    int innerWidth = 0;  // playable columns; the board is innerWidth + 2 by 10
    std::vector<int> waveColourCounts;
    std::vector<int> waveBlankPercents;
    std::vector<int> waveBlackCounts;    // black tiles per fill of the tile stack
    std::vector<int> waveBombPercents;   // bomb tiles per fill, in percent
    std::vector<LevelCell> presetCells;  // tiles on the board before play
    std::vector<int> presetColours;      // parallel to presetCells
    int linesToMake = 0;
};
