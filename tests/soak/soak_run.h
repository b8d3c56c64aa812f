#pragma once

#include <cstdint>

#include "tests/soak/visit_ledger.h"

// Everything the processes of one run share: the budget, where the run has
// got to, what it has counted and the first failure. A plain struct in
// shared memory: each process of the run writes it as it goes, the first
// process reads it after each one ends.
struct SoakShared {
    std::uint64_t seed;
    std::uint64_t budget;
    // The tick now running; a process that ends through the game's own exit
    // is followed by a new one from the next tick on.
    std::uint64_t tick;
    std::uint32_t processes;
    std::uint64_t events;
    std::uint32_t rosterChecks;
    // Ticks on which a Monsters screen's tiles were counted.
    std::uint64_t monsterTileChecks;
    // Levels handed to the headless players of the tests.
    std::uint32_t earnestLevels;
    std::uint32_t levelRestarts;
    // Times another player became the current one, and the most players the roster held.
    std::uint32_t playerChanges;
    std::uint32_t largestRoster;
    std::uint64_t largestLog;
    int largestSpriteCount;
    int largestTextureCount;
    bool finished;
    bool failed;
    char failure[1024];
    VisitLedger ledger;
};

// Every how many ticks the roster file, the log and the counts are checked.
inline constexpr std::uint64_t kCheckPeriod = 10'000;
// The renderer never holds more than this many sprites at a check.
inline constexpr int kSpriteCeiling = 20'000;

// Runs the game in this process from shared.tick until the budget is spent
// or a check fails (shared.failed, with the reason). A tick on which the
// game exits on its own ends the process there, with code 0.
void RunSoakProcess(SoakShared& shared);

// The roster the run starts from: a player at the first level of every
// game, one whose timed games are open, one in endless play.
void WriteStartingRoster();
