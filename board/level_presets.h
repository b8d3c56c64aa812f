#pragma once

// The three presets of each game's random levels (level index above 35). A
// builder draws e = 1..3 first and takes row e - 1.

#include <array>

struct PuzzlePreset {
    int colourCount;
    int oneBlankPercent;
    int twoBlankPercent;
    int blackInterval;
    int bombInterval;
    int clockSpeed;
};

inline constexpr std::array<PuzzlePreset, 3> kRandomPuzzlePresets = {{
    {5, 30, 5, 10, 13, 0},
    {5, 30, 5, 10, 13, 0},
    {4, 0, 0, 0, 10, 0},
}};

inline constexpr std::array<PuzzlePreset, 3> kRandomTimedPuzzlePresets = {{
    {3, 20, 5, 14, 17, 2},
    {3, 0, 0, 0, 7, 2},
    {3, 20, 5, 0, 0, 1},
}};

struct MonstersPreset {
    bool wideLayout;  // any layout but 16, instead of 5..24 without 16
    int colourCount;
    int oneBlankPercent;
    int twoBlankPercent;
    int threeBlankPercent;
    int fourBlankPercent;
    int bombInterval;
    int blackInterval;
    int clockSpeed;
};

inline constexpr std::array<MonstersPreset, 3> kRandomMonstersPresets = {{
    {false, 5, 30, 5, 1, 0, 0, 0, 0},
    {true, 4, 0, 0, 0, 0, 0, 0, 0},
    {false, 4, 30, 5, 1, 0, 7, 5, 0},
}};

inline constexpr std::array<MonstersPreset, 3> kRandomTimedMonstersPresets = {{
    {false, 4, 40, 5, 1, 0, 0, 0, 1},
    {true, 4, 0, 0, 0, 0, 0, 0, 2},
    {false, 4, 30, 5, 1, 0, 8, 6, 2},
}};

inline constexpr int kRandomMonsterCount = 5;
inline constexpr int kMonsterTypeCount = 12;

// On these layouts the second and fourth monsters of a random level are
// always of type 1, the smallest shape.
inline constexpr std::array<int, 12> kSmallMonsterLayouts = {5, 6, 7, 8, 9, 10, 12, 17, 18, 19, 20, 22};

struct StacksPreset {
    int blankPercent;
    int bombPercent;
    int blackCount;
    int presetCellCount;
};

inline constexpr std::array<StacksPreset, 3> kRandomStacksPresets = {{
    {20, 5, 0, 10},
    {20, 5, 5, 0},
    {0, 5, 0, 0},
}};

inline constexpr int kRandomStacksLines = 5;
inline constexpr int kRandomStacksColours = 5;
inline constexpr int kRandomStacksWidth = 7;
// Preset tiles of a random level sit in the lower five rows of the well.
inline constexpr int kRandomStacksFirstPresetRow = 4;
inline constexpr int kRandomStacksPresetRows = 5;
