#pragma once

#include <cstddef>
#include <string>

// What the game has written to "Debug.txt" in the working folder so far.
std::string DebugLogText();

// How many times `part` stands in `text`, overlapping ones counted.
std::size_t CountOccurrences(const std::string& text, const std::string& part);
