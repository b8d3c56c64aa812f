#pragma once

// The numbers of the effects and motions that the three game screens play
// alike; what only one screen does is in its own layout header.

namespace game_effects {

// Big pictures (the win and game-over pictures, the clocks, the bonus
// pictures) zoom down onto their place from this many times their size.
inline constexpr int kZoomTicks = 20;
inline constexpr float kZoomStartScale = 10.0f;

// A throb of a pawn, a panel or a piece: this many beats over this many ticks.
inline constexpr int kThrobTicks = 100;
inline constexpr int kThrobBeats = 10;

// The logo fades in as a level opens; the pawns after it, one colour after
// the other.
inline constexpr int kLogoFadeInTicks = 20;
inline constexpr int kPawnFadeInDelay = 20;
inline constexpr int kPawnFadeInStagger = 10;
inline constexpr int kPawnFadeInTicks = 50;

// The time bonus and the menu button fade in as play begins.
inline constexpr int kPanelFadeInTicks = 20;

// The first gem of a colour waits, then flies to its pawn at this speed; a
// gem of a colour already collected waits and fades out.
inline constexpr int kGemFlightDelay = 20;
inline constexpr int kGemFlightSpeed = 5;
inline constexpr int kGemFadeDelay = 20;
inline constexpr int kGemFadeTicks = 20;

// The frame and the pieces still in hand fade out as a level is lost.
inline constexpr int kLossFadeTicks = 50;

// The empty-cells bonus picture fades in, stays, and fades out.
inline constexpr int kEmptyCellsFadeTicks = 20;
inline constexpr int kEmptyCellsStayTicks = 80;

// The goal counter's slides of the opening, in pixels a tick.
inline constexpr int kObjectiveSpeed = 30;

// The square decorations behind the board: spread at random over this span,
// fading in to their opacity by a step a tick, falling and turning; past the
// bottom edge one comes back in from above.
inline constexpr float kDecorationScale = 0.25f;
inline constexpr int kDecorationSpanX = 1074;
inline constexpr int kDecorationSpanY = 818;
inline constexpr int kDecorationMargin = 25;
inline constexpr int kDecorationOpacity = 30;
inline constexpr int kDecorationFadeStep = 10;
inline constexpr int kDecorationFall = 3;
inline constexpr int kDecorationRestartY = -210;
inline constexpr float kDecorationTurn = 5.0f;

}  // namespace game_effects
