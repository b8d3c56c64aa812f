#pragma once

// Where the Puzzle screen puts its pictures, what it loads and the numbers
// its update plays by.

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace puzzle_layout {

struct SoundEntry {
    std::string_view name;
    std::string_view file;
    int channel;
};

// Loaded in this order by the constructor and unloaded in the same order.
inline constexpr std::array<SoundEntry, 10> kSounds = {{
    {"Gemme", "Data/Sounds/Gemme.wav", 6},
    {"AllGemmes", "Data/Sounds/AllGemmes.wav", 6},
    {"Ting", "Data/Sounds/Ting.wav", 2},
    {"Bonus", "Data/Sounds/Bonus.wav", 0},
    {"Victory", "Data/Sounds/Victory.wav", 4},
    {"Bom", "Data/Sounds/Bom.wav", 0},
    {"PreBom", "Data/Sounds/PreBom.wav", 0},
    {"Failure", "Data/Sounds/Failure.wav", 4},
    {"Bell1", "Data/Sounds/Bell1Low.wav", 2},
    {"Bell2", "Data/Sounds/Bell2Low.wav", 2},
}};

inline constexpr std::string_view kBackground = "Data/Images/FondEllipse.png";
inline constexpr int kDecorationCount = 30;
inline constexpr std::string_view kLogo = "Data/Images/GameLogo_Puzzle3D.png";
inline constexpr Point kLogoAt{20, 20};
inline constexpr std::string_view kFrame = "Data/Images/CadreJeuPuzzle.png";
inline constexpr std::string_view kGemsBonus = "Data/Images/GemsSpecialBonus.png";
inline constexpr Point kGemsBonusAt{397, 289};
inline constexpr Point kBonusValueAt{552, 355};
inline constexpr std::string_view kWin = "Data/Images/YouWin.png";
inline constexpr Point kWinAt{492, 105};
inline constexpr std::string_view kGameOver = "Data/Images/GameOver.png";
inline constexpr Point kGameOverAt{397, 305};
inline constexpr std::string_view kNoValidMove = "Data/Images/NoValidMove.png";
// The no-valid-move picture is centred here.
inline constexpr Point kNoValidMoveCentre{512, 384};

// The board is centred on this pixel; the frame too.
inline constexpr Point kBoardCentre{612, 364};
inline constexpr int kPawnLeftX = 40;
inline constexpr int kPawnRightX = 120;
inline constexpr int kPawnMiddleY = 289;
inline constexpr int kPawnSpacing = 60;

inline constexpr Point kScorePanelAt{51, 175};
inline constexpr Point kTimeBonusAt{861, 13};
// Time bonus: points per playable cell and colour, raised to a multiple of this.
inline constexpr int kTimeBonusPerCellAndColour = 7;
inline constexpr int kTimeBonusRounding = 25;

// The waiting tile: where it comes from for entry sides 0 to 3 (the other
// coordinate is the side's entry point's), and the speed of its slide.
inline constexpr int kOffScreenTop = -100;
inline constexpr int kOffScreenRight = 1124;
inline constexpr int kOffScreenBottom = 868;
inline constexpr int kOffScreenLeft = -100;
inline constexpr int kSlideInSpeed = 25;
inline constexpr int kGravityDelay = 30;

// The clock of the timed game.
inline constexpr std::array<std::string_view, 4> kClockImages = {
    "Data/Images/TC_TdMBckg.png",
    "Data/Images/TC_PetitChrono3D.png",
    "Data/Images/TC_TdMEmpreinte.png",
    "Data/Images/TC_TdM.png",
};
// The chrono's top-left relative to the top cell it stands on, and the
// middle of that cell's upper edge relative to the chrono.
inline constexpr Point kChronoOffset{-4, -45};
inline constexpr Point kChronoPoint{36, 45};
// The hand group's top-left is the path point minus this.
inline constexpr Point kHandOffset{20, 20};
// Entry point 0 keeps this far right or left of the chrono.
inline constexpr int kChronoClearRight = 172;
inline constexpr int kChronoClearLeft = 164;
inline constexpr int kSetbackSpeed = 2;
// The chrono and the hand zoom in after the panels, the hand last; at the end
// of a level they fade out.
inline constexpr int kChronoZoomDelay = 20;
inline constexpr int kHandZoomDelay = 60;
inline constexpr int kClockFadeTicks = 20;
// The logo is shown at half its opacity behind the board.
inline constexpr int kLogoOpacity = 50;
// The bell rings in the second half of the hand's path, after a gap of up to
// kBellGapSpan ticks and two more, shorter as the hand nears the chrono.
inline constexpr int kBellGapSpan = 96;
inline constexpr int kBellShortestGap = 2;

// The untimed defeat: the no-valid-move picture zooms in from five times its
// size; the game-over picture, raised above its place, zooms in after it,
// stays and fades out.
inline constexpr float kNoValidMoveStartScale = 5.0f;
inline constexpr int kGameOverRise = 150;
inline constexpr int kGameOverZoomDelay = 50;
inline constexpr int kGameOverStayTicks = 50;
inline constexpr int kGameOverFadeTicks = 10;

// The bombs the progress bar brings are surround bombs.
inline constexpr int kProgressBombKind = 3;

// Tutorial cards.
inline constexpr Point kTutoCentreCardAt{520, 304};
inline constexpr int kTutoBesideTileX = 74;
inline constexpr int kTutoLeftOfTileX = -201;
inline constexpr int kTutoAboveTileY = -65;
// The white-tile card belongs to this level.
inline constexpr int kWhiteTutorialLevel = 4;

}  // namespace puzzle_layout
