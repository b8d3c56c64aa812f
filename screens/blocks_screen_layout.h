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

// A monster's four pictures turn with it; the picture of its new side fades in
// over the second half of each quarter turn.
inline constexpr float kQuarterTurnDegrees = 90.0f;
inline constexpr float kPictureFadeDegrees = 45.0f;

// A new monster arrives with one of this many sounds ("Monstre1" on) and
// slides to the middle of its box of 3 by 3 cells.
inline constexpr int kArrivalSoundCount = 4;
inline constexpr int kMonsterBoxCells = 3;
inline constexpr int kMonsterArrivalSpeed = 20;
// A turned or sticky monster is moved by half a cell before it is snapped, so
// that it goes down on the cells nearest to it.
inline constexpr int kMonsterSnapNudge = 32;
// Ticks of a monster's quarter turn, of a tile's, and of the not-valid sign's fade.
inline constexpr int kMonsterTurnTicks = 10;
inline constexpr int kTileTurnTicks = 5;
inline constexpr int kNotValidFadeTicks = 100;

// The hunting board: a destroyed monster's pictures shrink to half size into
// its slot, in two columns this far apart, one row a monster from the first
// row down, and pulse there.
inline constexpr float kHuntingScale = 0.5f;
inline constexpr int kHuntingColumnStep = 80;
inline constexpr int kHuntingSlotShiftX = 21;
inline constexpr int kHuntingFirstRowY = 385;
inline constexpr int kHuntingRowStep = 55;
inline constexpr int kHuntingMoveSpeed = 5;
inline constexpr int kHuntingPulsePeriod = 50;
inline constexpr float kHuntingPulseAmplitude = 0.2f;

// Tiles are dealt from the tray to the waiting spot (or to the clock column)
// at this speed; a black tile goes to its cell, slower in the timed game; a
// tile that finds no cell goes back to the waiting spot and vanishes there.
inline constexpr int kDealSpeed = 20;
inline constexpr int kBlackTileSpeed = 20;
inline constexpr int kTimedBlackTileSpeed = 50;
inline constexpr int kDiscardVanishTicks = 15;
// The last tiles of the tray are called out by their number ("5Left" to "1Left").
inline constexpr int kTilesCalledOut = 5;
// Goal counts from this one on have two digits and sit further left.
inline constexpr int kTwoDigitCount = 10;

// The rising tile of the timed game climbs a pixel every this many ticks, by
// the level's clock speed.
constexpr int RisingTicksPerPixel(int clockSpeed) {
    return (clockSpeed == 0 || clockSpeed == 3) ? 6 : clockSpeed == 2 ? 4 : clockSpeed;
}
// Above the bell line the bell rings after up to this many ticks and one more,
// sooner as the tile nears the top.
inline constexpr int kBellSlowestGap = 49;
// The clock's rate runs from 100 at the bottom of the column to 0 at its top:
// 100 / (kClockBottom - kClockTop) a pixel.
inline constexpr float kClockRatePerPixel = 0.2375297f;
// The stripes behind the column step on faster as the rate falls.
inline constexpr float kStripeStepAtTop = 3.0f;
inline constexpr float kStripeStepPerRate = 0.029f;
// The clock picture beats about its middle between two scales, its step
// growing as the rate falls.
inline constexpr float kClockBeatPhasePerRate = 0.01f;
inline constexpr float kClockBeatGain = 0.01f;
inline constexpr float kClockBeatBase = 1.001f;
inline constexpr float kClockBeatMaxScale = 1.1f;
inline constexpr float kClockBeatMinScale = 0.9f;
inline constexpr float kClockHalfWidth = 61.5f;
inline constexpr float kClockHalfHeight = 68.5f;
// The clock's bar, stripes and ball fade in by this alpha step a tick, and the
// bar fades out by it when the level is lost.
inline constexpr int kClockBarFadeStep = 10;

// The bad-fit markers beat with the frame counter, up to half as large again.
inline constexpr float kBadFitBeatRate = 0.1256f;
inline constexpr float kBadFitBeatGrowth = 0.25f;
inline constexpr float kBadFitHalfSize = 16.0f;

// The opening: the goal panel fades once the goal counter has come in.
inline constexpr int kGoalPanelFadeDelay = 30;
inline constexpr int kGoalPanelFadeTicks = 50;

// The trophy row: the monsters, at full size again, this far apart, move in
// one after the other from the last, then hop, the upright picture for longer.
inline constexpr int kTrophyGap = 10;
inline constexpr float kTrophyScale = 1.0f;
inline constexpr int kTrophyFirstDelay = 50;
inline constexpr int kTrophyDelayStep = 30;
inline constexpr int kTrophyMoveSpeed = 5;
inline constexpr int kTrophyHopHeight = 20;
constexpr int TrophyHopTicks(int index, bool upright) {
    return upright ? (6 - index) * 15 : (16 - index) * 5;
}

// The defeat: the game-over picture waits, then drops this far; the clock and
// the last pieces fade out over this many ticks.
inline constexpr int kGameOverDrop = 200;
inline constexpr int kGameOverDropDelay = 40;
inline constexpr int kGameOverDropSpeed = 4;
inline constexpr int kLossLastFadeTicks = 20;

}  // namespace blocks_layout
