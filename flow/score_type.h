#pragma once

// Which mode's scores the score screen shows, and so which mode a confirmed
// reset clears. The values are those the menu's score words and the won
// levels pass on.
enum class ScoreType {
    Puzzle = 0,
    Stacks = 1,
    Monsters = 2,
    TimedPuzzle = 3,
    TimedMonsters = 4,
};
