#pragma once

// Where the three game screens put what they share, and the numbers of the
// all-gems bonus and of the victory's end; the timings of the effects they
// play alike are in screens/game_screen_effects.h.

#include "engine/geometry.h"
#include "engine/widgets/hover_button.h"

namespace game_layout {

// The menu button at the bottom left; its two pictures cross-fade by this
// alpha step a tick.
inline constexpr ButtonLayout kMenuButton{
    "Data/Images/ButtonMenu.png", "Data/Images/ButtonMenuPopUp.png", {30, 700}, {25, 695}, {30, 700, 204, 748}};
inline constexpr int kMenuFadeStep = 50;

// A collected gem settles on its pawn at this offset from the pawn's top-left.
inline constexpr Point kGemOnPawn{14, 11};

// The all-gems bonus is worth this much per colour of the level. Its two
// pictures zoom in, the label first and the value after it, then climb by
// a step a tick after a while and fade.
inline constexpr int kAllGemsPointsPerColour = 100;
inline constexpr int kGemsBonusZoomDelay = 10;
inline constexpr int kBonusValueZoomDelay = 30;
inline constexpr int kBonusClimbPerTick = 2;
inline constexpr int kBonusClimbDelay = 80;
inline constexpr int kBonusClimbTicks = 30;

// The win picture stays this long over the final score, then fades out.
inline constexpr int kWinFadeDelay = 75;
inline constexpr int kWinFadeTicks = 10;

// The picture of the falling squares of the decor.
inline constexpr const char* kDecorationImage = "Data/Images/GrandPionCarre.png";

inline constexpr const char* kMainMusic = "Data/Sounds/MainMusic.wav";

}  // namespace game_layout
