#pragma once

// Where the Stacks screen puts its pictures, its keys, its speeds and its
// sounds.

#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "engine/widgets/hit_rect.h"

namespace stacks_layout {

// Pixels a tick.
inline constexpr int kStartSpeed = 2;
inline constexpr int kDownSpeedGain = 10;
// Ticks of a quarter turn and pixels a tick of a sideways move.
inline constexpr int kOrderSpeed = 5;
inline constexpr const char* kTurnOrder = "Rotation90Degres";
inline constexpr const char* kMoveOrder = "SimpleTranslation";
// The waiting tile hangs this far above the top of the well, and is brought
// there from the supply at this speed.
inline constexpr int kDropHeight = 100;
inline constexpr int kDealSpeed = 10;

// The supply: four stacks of columns x 4 tiles in all.
inline constexpr int kStackCount = 4;
inline constexpr int kTilesPerColumn = 4;
inline constexpr HitRect kStackRect{786, 128, 992, 736};
inline constexpr std::size_t kMaxGemTiles = 3;

inline constexpr std::string_view kLogoImage = "Data/Images/GameLogo_Stacks3D.png";
inline constexpr Point kLogoPosition{20, 20};

struct FrameLayout {
    std::string_view image;
    Point rest;
};
inline constexpr FrameLayout kNarrowFrame{"Data/Images/CadreJeuW5.png", {308, 107}};
inline constexpr FrameLayout kWideFrame{"Data/Images/CadreJeuW7.png", {244, 107}};
// The frame of a well of that many columns; none for another width.
constexpr const FrameLayout* FrameFor(int columns) {
    return columns == 7 ? &kNarrowFrame : columns == 9 ? &kWideFrame : nullptr;
}

// Gem pawns stand in two staggered columns, one row per colour.
constexpr Point PawnPosition(int colour) {
    return {colour % 2 == 1 ? 40 : 120, 300 + 60 * colour};
}

inline constexpr Point kScorePanelPosition{51, 76};
inline constexpr Point kTimeBonusPosition{861, 677};
inline constexpr int kTimeBonusStep = 25;

inline constexpr std::string_view kBannerImage = "Data/Images/NumberOfLines.png";
inline constexpr int kBannerStartY = 202;
inline constexpr Point kBannerRest{336, 152};
inline constexpr int kBannerFadeTicks = 50;
// The logo is shown at half its opacity; the pawns fade in once the goal
// banner has come in, this far apart.
inline constexpr int kLogoOpacity = 50;
inline constexpr int kPawnFadeInBase = 150;
inline constexpr int kPawnFadeInGap = 30;

inline constexpr Point kGemsBonusPosition{337, 289};
inline constexpr Point kBonusValuePosition{452, 355};
inline constexpr Point kEmptyBoxesPosition{277, 51};
inline constexpr Point kYouWinPosition{392, 105};
inline constexpr Point kGameOverPosition{397, 105};
// The game-over picture stays, then fades out.
inline constexpr int kGameOverStayTicks = 100;
inline constexpr int kGameOverFadeTicks = 10;

// Tutorial cards stand this far right of what they point at and this far
// above a tile or a line; the new-line card of the first levels stands here.
inline constexpr int kTutoRight = 74;
inline constexpr int kTutoAboveTile = 25;
inline constexpr int kTutoAboveLine = 30;
inline constexpr Point kTutoNewLineAt{700, 50};

// The picture of the all-gems bonus, by its worth.
constexpr std::string_view BonusValueImage(int points) {
    if (points <= 100) return "Data/Images/Bonus100.png";
    if (points >= 500) return "Data/Images/Bonus500.png";
    if (points == 200) return "Data/Images/Bonus200.png";
    if (points == 300) return "Data/Images/Bonus300.png";
    return "Data/Images/Bonus400.png";
}

// Where the intro shows the goal, then where it keeps it.
inline constexpr Point kObjectiveStart{920, 350};
inline constexpr Point kObjectiveMiddle{457, 350};
inline constexpr int kObjectiveY = 200;
// Two-digit counts sit further left.
constexpr int ObjectiveX(int linesLeft) {
    return linesLeft >= 10 ? 30 : 53;
}

struct SoundEntry {
    std::string_view name;
    int channel;
};
inline constexpr std::array<SoundEntry, 10> kSounds = {{
    {"Translate", 0},
    {"Take", 0},
    {"Goal", 2},
    {"NewTile", 4},
    {"Failure", 4},
    {"Gemme", 6},
    {"AllGemmes", 6},
    {"Victory", 4},
    {"Bonus", 4},
    {"Ting", 2},
}};

}  // namespace stacks_layout
