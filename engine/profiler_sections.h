#pragma once

#include <array>
#include <string_view>

// The profiler sections the game registers at start, in this order, so that a
// section's index is its position here.
enum class ProfilerSection : int {
    UpdateTotal = 0,
    RenderTotal = 1,
    PuzzleUpdateVisuals = 2,
    PuzzleUpdateResolution = 3,
    ScreenUpdateByGame = 4,
    PuzzleScreenConstructor = 5,
    ProgressBar = 6,
    GridUpdate = 7,
    CreatePicture = 8,
    VanishEffects = 9,
    DrawBonus = 10,
};

inline constexpr std::array<std::string_view, 11> kProfilerSectionNames = {
    "Update Total",
    "Render Total",
    "Update de PuzzleScreen, partie visu et FX",
    "Update de PuzzleScreen, partie résolution",
    "Update du Screen vu par le Game",
    "Constructeur de PuzzleScreen",
    "ProgressBar",
    "Update de CSquareGrid + CGrid",
    "CreatePicture",
    "GrowAndVanish, ShrinkAndVanish, ClimbAndFade",
    "DrawBonus +DrawRoundFX",
};

constexpr int ToIndex(ProfilerSection section) {
    return static_cast<int>(section);
}
