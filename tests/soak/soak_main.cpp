// The soak: the whole game, headless, under a million ticks of seeded random
// input. Each time the game ends its own process (the menu's Quit, the
// pop-up's "ExitToDesktop") the run starts it again in the same folder, as a
// player would, and goes on from the next tick. Exits non-zero with the seed
// and the tick of the first failure.
//
//     orvane_soak [--ticks N] [--seed S]

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "tests/soak/roster_check.h"
#include "tests/soak/soak_run.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr std::uint64_t kDefaultTicks = 1'000'000;
constexpr std::uint64_t kDefaultSeed = 1;

// Options not given leave `ticks` and `seed` as the caller set them. An unknown word, or an option
// with no value after it, makes the whole command line fail.
bool ParseArguments(int argc, char** argv, std::uint64_t& ticks, std::uint64_t& seed) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--ticks" || arg == "--seed") && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long value = std::strtoull(argv[++i], &end, 10);
            // The number must fill the whole argument: for "12x" the parser stops at the x, and
            // for an empty argument it does not move at all.
            if (end == argv[i] || *end != '\0') {
                return false;
            }
            (arg == "--ticks" ? ticks : seed) = value;
        } else {
            return false;
        }
    }
    return true;
}

void PrintLedger(const VisitLedger& ledger) {
    std::printf("%-52s %8s %18s %18s %12s\n", "screen entered", "visits", "sprites first/max", "textures first/max",
                "sounds max");
    for (int i = 0; i < ledger.count; ++i) {
        const VisitLedger::Entry& e = ledger.entries[i];
        std::printf("%-52s %8u %8d/%-9d %8d/%-9d %12d\n", e.key, e.visits, e.firstSprites, e.maxSprites,
                    e.firstTextures, e.maxTextures, e.maxSounds);
    }
}

}  // namespace

// Returns 0 when the soak passed, 1 when it found a failure and 2 when it could not run: wrong
// arguments, or a failed mmap, fork or waitpid.
int main(int argc, char** argv) {
    std::uint64_t ticks = kDefaultTicks;
    std::uint64_t seed = kDefaultSeed;
    if (!ParseArguments(argc, argv, ticks, seed)) {
        std::fprintf(stderr, "usage: %s [--ticks N] [--seed S]\n", argv[0]);
        return 2;
    }
    // Shared and anonymous, so parent and children see the same pages across fork. In ordinary
    // memory each child would write to its own copy, and its tick, counts and failure text would
    // vanish with it.
    void* memory = mmap(nullptr, sizeof(SoakShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("soak: mmap");
        return 2;
    }
    auto* shared = new (memory) SoakShared{};
    shared->seed = seed;
    shared->budget = ticks;

    // Made once, ahead of the loop, so that a restarted game finds the roster the previous process
    // left.
    TempWorkdir workdir;
    WriteStartingRoster();
    std::printf("soak: %llu ticks, seed %llu, in %s\n", static_cast<unsigned long long>(ticks),
                static_cast<unsigned long long>(seed), workdir.Path().c_str());
    const auto started = std::chrono::steady_clock::now();
    std::uint32_t quits = 0;
    int code = 0;
    while (!shared->finished && !shared->failed) {
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("soak: fork");
            return 2;
        }
        if (child == 0) {
            // Returning from here is only one way out: the game may also end the process from
            // inside this call, and the parent then sees an exit with neither flag set.
            RunSoakProcess(*shared);
            std::fflush(nullptr);
            // std::exit does not destroy main's local objects, so the child leaves `workdir` alone
            // while the parent still needs it.
            std::exit(shared->failed ? 1 : 0);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child) {
            std::perror("soak: waitpid");
            return 2;
        }
        // Looked at before the exit status: the child has already written its own reason, and the
        // general message below would overwrite it.
        if (shared->failed) {
            break;
        }
        const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!exitedCleanly) {
            // The shared memory outlives the dead process, so `tick` still holds the last value it
            // wrote there.
            std::snprintf(shared->failure, sizeof shared->failure, "tick %llu: the game's process %s %d",
                          static_cast<unsigned long long>(shared->tick),
                          WIFSIGNALED(status) ? "died of signal" : "exited with code",
                          WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
            shared->failed = true;
            break;
        }
        // A clean exit with ticks still to run: the game quit by itself.
        if (!shared->finished) {
            // The game left on its own during this tick, saving the roster on
            // its way out: the player starts it again.
            if (const std::string fault = CheckRosterFileWhole(); !fault.empty()) {
                std::snprintf(shared->failure, sizeof shared->failure, "tick %llu, after the game's own exit: %s",
                              static_cast<unsigned long long>(shared->tick), fault.c_str());
                shared->failed = true;
                break;
            }
            ++quits;
            // The tick that ended the game is not repeated: after an exit during tick 500 the
            // count goes to 501.
            ++shared->tick;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Printed after a failure too, since the visits and highest counts up to that point help to
    // explain it.
    PrintLedger(shared->ledger);
    std::printf(
        "soak: %llu ticks in %.0f s (%.0f ticks/s), %llu input events, %u game starts (%u ended by the "
        "game's own exit), %u levels played in earnest, %u levels restarted, %u player changes (at most %u players), "
        "%u roster checks, %llu ticks with every monster tile counted, largest Debug.txt %llu bytes, at most %d "
        "sprites and %d "
        "textures at a check\n",
        static_cast<unsigned long long>(shared->tick), seconds, seconds > 0 ? shared->tick / seconds : 0.0,
        static_cast<unsigned long long>(shared->events), shared->processes, quits, shared->earnestLevels,
        shared->levelRestarts, shared->playerChanges, shared->largestRoster, shared->rosterChecks,
        static_cast<unsigned long long>(shared->monsterTileChecks), static_cast<unsigned long long>(shared->largestLog),
        shared->largestSpriteCount, shared->largestTextureCount);
    if (shared->failed) {
        std::fprintf(stderr, "soak: FAILED with seed %llu at %s\n", static_cast<unsigned long long>(seed),
                     shared->failure);
        code = 1;
    } else {
        std::printf("soak: passed\n");
    }
    return code;
}
