#pragma once

// Built-in level texts and their fixed-position parsers. A text is read by
// character positions, not split at its slashes; the position just past the
// last character reads as a terminator (digit value 0), anything further is
// out of the text and makes it malformed.

#include <string>
#include <string_view>

#include "board/level_records.h"

// '0'..'9' give 0..9; any other character gives 0.
int DigitValue(char c);

// The built-in text of level 0..35 of a game; an empty text for any other
// index (compared as unsigned, so a negative index has none).
std::string_view GetPuzzleLevelText(int levelIndex);
std::string_view GetTimedPuzzleLevelText(int levelIndex);
std::string_view GetMonstersLevelText(int levelIndex);
std::string_view GetTimedMonstersLevelText(int levelIndex);
std::string_view GetStacksLevelText(int levelIndex);

// Each parser fills the fields its text holds (not levelNumber) and returns
// true, or returns false with a description in `problem` when the text is too
// short for a field, lacks its closing "X", or (Stacks) has no wave to draw a
// random colour from. Stacks texts draw their random wall and preset colours
// through RandomInt while parsing.
bool ParsePuzzleLevelText(std::string_view text, bool timed, PuzzleLevel& level, std::string& problem);
bool ParseMonstersLevelText(std::string_view text, bool timed, MonstersLevel& level, std::string& problem);
bool ParseStacksLevelText(std::string_view text, StacksLevel& level, std::string& problem);
