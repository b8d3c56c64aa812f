#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Which built-in levels a level run plays and on which deals, read from the
// environment so that one run can be split across processes or tried on
// other seeds:
//   ORVANE_SEED_BASE  the seed of level 0's random sequence (level n plays on
//                     base + n); the run's own default when unset
//   ORVANE_LEVELS     the levels, e.g. "0-35" (all, the default), "4" or
//                     "3,7,12-15"
struct LevelSelection {
    std::uint32_t seedBase = 0;
    std::vector<int> levels;  // ascending, each once

    std::uint32_t SeedOf(int level) const { return seedBase + static_cast<std::uint32_t>(level); }
};

// The levels named by `text` out of 0..levelCount - 1, ascending and each
// once; nothing when the text is not a list of levels and ranges in bounds.
std::optional<std::vector<int>> ParseLevelList(const std::string& text, int levelCount);

// The selection of the environment. A malformed variable ends the process
// with a message on stderr: a run on levels or seeds nobody asked for would
// pass for the wanted figures.
LevelSelection LevelSelectionFromEnvironment(std::uint32_t defaultSeedBase, int levelCount = 36);
