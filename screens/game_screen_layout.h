#pragma once

// The numbers the three game screens share: where a gem rests on its pawn,
// and the timing of the gems, the all-gems bonus and the victory's end, in
// ticks.

#include "engine/geometry.h"
#include "engine/widgets/hover_button.h"

namespace game_layout {

// The menu button at the bottom left; its two pictures cross-fade by this
// alpha step a tick.
inline constexpr ButtonLayout kMenuButton{"Data/Images/ButtonMenu.png", "Data/Images/ButtonMenuPopUp.png",
                                          {30, 700}, {25, 695}, {30, 700, 204, 748}};
inline constexpr int kMenuFadeStep = 50;

// A collected gem settles on its pawn at this offset from the pawn's top-left.
inline constexpr Point kGemOnPawn{14, 11};
// It waits this long, then flies at this speed.
inline constexpr int kGemFlightDelay = 20;
inline constexpr int kGemFlightSpeed = 5;
// A second gem of a colour waits this long, then fades out over as many ticks.
inline constexpr int kGemFadeDelay = 20;
inline constexpr int kGemFadeTicks = 20;

// The all-gems bonus is worth this much per colour of the level.
inline constexpr int kAllGemsPointsPerColour = 100;

// A throb (a pawn taking its gem, the pawns at the all-gems bonus, the time
// bonus poured into the score): its length and its pulses.
inline constexpr int kThrobTicks = 100;
inline constexpr int kThrobPulses = 10;

// The two pictures of the all-gems bonus zoom in from this scale, the label
// first, the value after it, then climb and fade.
inline constexpr int kBonusZoomTicks = 20;
inline constexpr float kBonusZoomScale = 10.0f;
inline constexpr int kGemsBonusZoomDelay = 10;
inline constexpr int kBonusValueZoomDelay = 30;
inline constexpr int kBonusClimbPerTick = 2;
inline constexpr int kBonusClimbDelay = 80;
inline constexpr int kBonusClimbTicks = 30;

// The win picture stays this long over the final score, then fades out.
inline constexpr int kWinFadeDelay = 75;
inline constexpr int kWinFadeTicks = 10;

// The falling squares of the decor: the picture at a quarter of its size,
// dealt over the screen and a margin around it. They fade in by a step a
// tick to a faint opacity, fall and turn a little every tick, and start again
// above the screen, somewhere along its width, once past its bottom.
inline constexpr const char* kDecorationImage = "Data/Images/GrandPionCarre.png";
inline constexpr float kDecorationScale = 0.25f;
inline constexpr int kDecorationSpanX = 1074;
inline constexpr int kDecorationSpanY = 818;
inline constexpr int kDecorationMargin = 25;
inline constexpr int kDecorationOpacity = 30;
inline constexpr int kDecorationFadeStep = 10;
inline constexpr int kDecorationFall = 3;
inline constexpr int kDecorationTurn = 5;
inline constexpr int kDecorationBottom = 768;
inline constexpr int kDecorationRestartY = -210;

inline constexpr const char* kMainMusic = "Data/Sounds/MainMusic.wav";

}  // namespace game_layout
