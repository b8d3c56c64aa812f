#pragma once

// The level records of the three games, built from a level index: the
// built-in text for 0..35, one of three random presets above (the index is
// compared as unsigned). Random draws go through RandomInt, in the order:
// preset, layout, then (Monsters) the five monster types, (Stacks) the wall
// colours bottom, right, left and the preset tiles.

#include <memory>

#include "board/level_records.h"

std::unique_ptr<PuzzleLevel> BuildPuzzleLevel(int levelIndex, bool timed);
std::unique_ptr<MonstersLevel> BuildMonstersLevel(int levelIndex, bool timed);
std::unique_ptr<StacksLevel> BuildStacksLevel(int levelIndex);
