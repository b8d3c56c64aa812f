#pragma once

// Where the Monsters screen puts its pieces and panels, in screen pixels.

#include "engine/geometry.h"
#include "engine/widgets/hit_rect.h"

namespace blocks_layout {

inline constexpr Point kScreenCentre{552, 364};
// The board is centred a little below the screen centre, on (552, 384).
inline constexpr int kBoardDrop = 20;
inline constexpr Point kMonsterBoxTopLeft{822, 566};
inline constexpr Point kTrayCentre{552, 718};
inline constexpr int kMinTrayCount = 7;
inline constexpr Point kScorePanel{31, 156};
inline constexpr Point kTimeBonus{861, 13};
inline constexpr Point kHuntingBoardStart{15, 768};
inline constexpr Point kHuntingBoard{15, 295};
inline constexpr Point kLogo{20, 20};
inline constexpr Point kGoalPanel{336, 152};
inline constexpr int kGoalPanelStartY = 202;
inline constexpr Point kGemsBonus{337, 289};
inline constexpr Point kBonus{492, 355};
inline constexpr Point kEmptyCells{317, 51};
inline constexpr Point kYouWin{392, 105};
inline constexpr Point kGameOver{397, 105};
inline constexpr Point kClock{884, 110};
inline constexpr Point kBar{879, 244};
inline constexpr Point kStripes{897, 250};
inline constexpr Point kBall{993, 244};
// The timed waiting tile rides up the clock column at this x; it can be
// taken only once it stands there.
inline constexpr int kClockColumnX = 917;
inline constexpr int kClockColumnTakeX = 880;
// Its top without a waiting tile, and the top that loses the level.
inline constexpr int kClockBottom = 686;
inline constexpr int kClockTop = 265;
// The bell warns once the tile is above this line.
inline constexpr int kBellLine = 475;
inline constexpr Point kTutoBefore{456, 532};
inline constexpr Point kTutoNoMonsters{393, 231};
// Tutorial cards stand this far left of what they point at, or right of it.
inline constexpr int kTutoLeft = 201;
inline constexpr int kTutoRight = 74;
inline constexpr int kTutoSignRight = 42;
inline constexpr Point kObjectiveStart{920, 380};
inline constexpr Point kObjectiveMiddle{500, 380};
inline constexpr Point kObjectiveCorner{33, 230};
inline constexpr Point kObjectiveCornerWide{30, 200};
inline constexpr int kObjectiveCornerTwoDigitsX = 20;
// The not-valid sign is kept on screen.
inline constexpr int kNotValidMaxX = 800;
inline constexpr int kNotValidMaxY = 650;
inline constexpr int kNotValidLeft = 100;
// The trophy row is centred on this x at this y.
inline constexpr int kTrophyRowX = 512;
inline constexpr int kTrophyRowY = 500;
// The trophies fade out with the win picture, over this many ticks.
inline constexpr int kTrophyFadeTicks = 20;
// A pawn throbs this long after its gem has started its flight.
inline constexpr int kPawnThrobDelay = 30;

}  // namespace blocks_layout
