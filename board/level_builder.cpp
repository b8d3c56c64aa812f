/*
 * Turns a level index into a filled level record. Each public builder hands a level text, a parser
 * and a random builder to the BuildLevel template, which picks between parsing and drawing. The
 * random builders take one preset row and add further draws to it; reordering those draws changes
 * which level a given random sequence produces.
 */
#include "board/level_builder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "board/level_presets.h"
#include "board/level_text.h"
#include "board/level_texts.h"
#include "engine/random.h"
#include "platform/debug_log.h"

namespace {

bool IsBuiltIn(int levelIndex) {
    // The unsigned comparison covers both ends: -1 turns into a huge value and so counts as not
    // built in.
    return static_cast<unsigned>(levelIndex) < static_cast<unsigned>(kBuiltInLevelCount);
}

// The preset row, 0..2.
int DrawPreset() {
    return RandomInt(3);
}

// 5..24 without 16.
int DrawRandomLayout() {
    int layout = 16;
    // Unwanted draws are repeated rather than shifted, which favours none of the 19 allowed
    // layouts. The starting 16 only lets the loop begin, and the number of draws used varies.
    while (layout == 16 || layout < 5) {
        layout = RandomInt(25);
    }
    return layout;
}

// 0..24 without 16.
int DrawWideRandomLayout() {
    int layout = 0;
    do {
        layout = RandomInt(25);
    } while (layout == 16);
    return layout;
}

// The tile mix and the clock that the Puzzle and Monsters presets share
// with their records.
template <typename Preset, typename Level>
void CopyTileMix(const Preset& preset, Level& level) {
    level.colourCount = preset.colourCount;
    level.oneBlankPercent = preset.oneBlankPercent;
    level.twoBlankPercent = preset.twoBlankPercent;
    // Copied by name, as the two preset types declare the black and bomb intervals in opposite
    // order.
    level.blackInterval = preset.blackInterval;
    level.bombInterval = preset.bombInterval;
    level.clockSpeed = preset.clockSpeed;
}

std::unique_ptr<PuzzleLevel> BuildRandomPuzzleLevel(int levelIndex, bool timed) {
    // Both tables have three rows, so timed and untimed levels use the same single draw.
    const PuzzlePreset& preset = (timed ? kRandomTimedPuzzlePresets : kRandomPuzzlePresets)[DrawPreset()];
    auto level = std::make_unique<PuzzleLevel>();
    level->levelNumber = levelIndex;
    level->layout = DrawRandomLayout();
    CopyTileMix(preset, *level);
    return level;
}

std::unique_ptr<MonstersLevel> BuildRandomMonstersLevel(int levelIndex, bool timed) {
    const MonstersPreset& preset = (timed ? kRandomTimedMonstersPresets : kRandomMonstersPresets)[DrawPreset()];
    auto level = std::make_unique<MonstersLevel>();
    level->levelNumber = levelIndex;
    // The layout is drawn before the monsters: which monsters are forced to
    // the smallest shape depends on it.
    level->layout = preset.wideLayout ? DrawWideRandomLayout() : DrawRandomLayout();
    for (int i = 0; i < kRandomMonsterCount; ++i) {
        level->monsterTypes.push_back(RandomInt(kMonsterTypeCount) + 1);
    }
    // The second and fourth types are overwritten after all five are drawn, so the layout does not
    // change how many draws are made. On layout 8, draws of 7, 3, 12, 5, 2 become 7, 1, 12, 1, 2.
    if (std::ranges::find(kSmallMonsterLayouts, level->layout) != kSmallMonsterLayouts.end()) {
        level->monsterTypes[1] = 1;
        level->monsterTypes[3] = 1;
    }
    level->monsterCount = kRandomMonsterCount;
    CopyTileMix(preset, *level);
    level->threeBlankPercent = preset.threeBlankPercent;
    level->fourBlankPercent = preset.fourBlankPercent;
    return level;
}

std::unique_ptr<StacksLevel> BuildRandomStacksLevel(int levelIndex) {
    const StacksPreset& preset = kRandomStacksPresets[DrawPreset()];
    auto level = std::make_unique<StacksLevel>();
    level->levelNumber = levelIndex;
    level->linesToMake = kRandomStacksLines;
    // The wave lists get one entry each, so a random level describes a single wave.
    level->waveColourCounts = {kRandomStacksColours};
    level->bottomColour = RandomInt(kRandomStacksColours) + 1;
    level->rightColour = RandomInt(kRandomStacksColours) + 1;
    level->leftColour = RandomInt(kRandomStacksColours) + 1;
    level->innerWidth = kRandomStacksWidth;
    level->waveBlankPercents = {preset.blankPercent};
    level->waveBombPercents = {preset.bombPercent};
    level->waveBlackCounts = {preset.blackCount};
    for (int i = 0; i < preset.presetCellCount; ++i) {
        LevelCell cell;
        // A cell already taken is drawn again, so no two preset tiles share one. Columns run 0 to
        // 6 and rows 4 to 8, which makes 35 cells; a preset asking for more than that would loop
        // forever, and the largest asks for 10.
        do {
            cell.column = RandomInt(kRandomStacksWidth);
            cell.row = RandomInt(kRandomStacksPresetRows) + kRandomStacksFirstPresetRow;
        } while (std::ranges::find(level->presetCells, cell) != level->presetCells.end());
        level->presetCells.push_back(cell);
        // Added together with its cell, which keeps the two lists parallel.
        level->presetColours.push_back(RandomInt(kRandomStacksColours) + 1);
    }
    return level;
}

// A built-in level from its text. No built-in text is malformed; should one
// ever be, the game plays a random level of the same kind rather than a
// broken one.
template <typename Level, typename Parse, typename BuildRandom>
std::unique_ptr<Level> BuildLevel(int levelIndex, std::string_view text, Parse parse, BuildRandom buildRandom) {
    if (!IsBuiltIn(levelIndex)) {
        return buildRandom();
    }
    auto level = std::make_unique<Level>();
    level->levelNumber = levelIndex;
    std::string problem;
    if (!parse(text, *level, problem)) {
        platform::WriteDebugLine(problem + "; a random level is played instead");
        // The random builder makes a record of its own, so nothing the parser had already filled
        // in carries over.
        return buildRandom();
    }
    return level;
}

}  // namespace

std::unique_ptr<PuzzleLevel> BuildPuzzleLevel(int levelIndex, bool timed) {
    // The text is fetched before BuildLevel checks the index, so the getters are also called with
    // indices that are not built in.
    return BuildLevel<PuzzleLevel>(
        levelIndex, timed ? GetTimedPuzzleLevelText(levelIndex) : GetPuzzleLevelText(levelIndex),
        [timed](std::string_view text, PuzzleLevel& level, std::string& problem) {
            // The flag that chose the text also goes to the parser; the two must agree.
            return ParsePuzzleLevelText(text, timed, level, problem);
        },
        [=] { return BuildRandomPuzzleLevel(levelIndex, timed); });
}

std::unique_ptr<MonstersLevel> BuildMonstersLevel(int levelIndex, bool timed) {
    return BuildLevel<MonstersLevel>(
        levelIndex, timed ? GetTimedMonstersLevelText(levelIndex) : GetMonstersLevelText(levelIndex),
        [timed](std::string_view text, MonstersLevel& level, std::string& problem) {
            return ParseMonstersLevelText(text, timed, level, problem);
        },
        [=] { return BuildRandomMonstersLevel(levelIndex, timed); });
}

std::unique_ptr<StacksLevel> BuildStacksLevel(int levelIndex) {
    // Stacks levels have no timed form, so the parser is passed directly, without a lambda to
    // carry the flag.
    return BuildLevel<StacksLevel>(levelIndex, GetStacksLevelText(levelIndex), ParseStacksLevelText,
                                   [=] { return BuildRandomStacksLevel(levelIndex); });
}
