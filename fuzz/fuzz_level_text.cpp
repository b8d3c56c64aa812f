// Random bytes as a level text, given to every level-text parser. A parser
// must never read past the text, and what it accepts must be a consistent
// record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/level_text.h"

namespace {

// Aborts instead of using assert, so the checks also run in builds with NDEBUG; libFuzzer treats
// the abort as a crash.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Restarts rand from the same seed for each input, so any use of it below repeats when an
    // input is replayed.
    srand(1);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    for (bool timed : {false, true}) {
        PuzzleLevel puzzle;
        if (!ParsePuzzleLevelText(text, timed, puzzle, problem)) {
            Require(!problem.empty());
        }
        MonstersLevel monsters;
        problem.clear();
        if (ParseMonstersLevelText(text, timed, monsters, problem)) {
            Require(monsters.monsterCount == static_cast<int>(monsters.monsterTypes.size()));
            // Each monster must account for at least three bytes of text, so 30 bytes can give 10
            // monsters at most.
            Require(monsters.monsterTypes.size() <= size / 3);
        } else {
            Require(!problem.empty());
        }
    }
    StacksLevel stacks;
    problem.clear();
    if (ParseStacksLevelText(text, stacks, problem)) {
        // The wave lists run in parallel, one entry per wave, so a differing length would break
        // indexing them together.
        const std::size_t waves = stacks.waveColourCounts.size();
        Require(stacks.waveBlankPercents.size() == waves);
        Require(stacks.waveBombPercents.size() == waves);
        Require(stacks.waveBlackCounts.size() == waves);
        Require(stacks.presetColours.size() == stacks.presetCells.size());
        Require(waves > 0 || stacks.presetCells.empty());
    } else {
        Require(!problem.empty());
    }
    return 0;
}
