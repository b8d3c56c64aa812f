#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "screens/help_script.h"

// The timed Puzzle help: two tall pages slide in from the left and the right;
// on the right one a hand walks the border of a small board to the
// stopwatch, the game-over picture crashes down, and the walk begins again.
namespace timed_puzzle_help {

// Groups, in the order in which their effects are ticked.
enum Group : int { kPage1, kPage2, kTitle, kContinue, kLogo, kChrono, kHand, kGrid, kGameOver, kGroupCount };

// The way the hand walks: along the board's border to the stopwatch, whose
// point (its top-left plus (36, 45), as in the timed game) ends the game.
inline constexpr std::array<Point, 9> kPath = {{
    {625, 552},
    {689, 552},
    {753, 552},
    {753, 488},
    {753, 424},
    {753, 360},
    {753, 296},
    {689, 296},
    {624, 251},
}};
// The hand picture is centred on its point.
inline constexpr Point kHandOffset = {20, 20};
inline constexpr unsigned kTicksPerSegment = 40;

inline constexpr std::array<HelpPicture, 14> kPictures = {{
    {"Data/Images/FondHelpTall.png", -512, 6, false, kPage1},
    {"Data/Images/HelpPuzzleTCQ13Text.png", -432, 339, false, kPage1},
    {"Data/Images/FondHelpTall.png", 1024, 6, false, kPage2},
    {"Data/Images/HelpPuzzleTCQ24Text.png", 1311, 221, false, kPage2},
    {"Data/Images/GameTitlePuzzle.png", 372, 48, true, kTitle},
    {"Data/Images/GameTitleTimeChallenge.png", 392, 93, true, kTitle},
    {"Data/Images/HelpScreenLeftClickToContinue.png", 360, 688, true, kContinue},
    {"Data/Images/GameTitlePuzzle.png", 116, 379, true, kLogo},
    {"Data/Images/HelpPuzzleTCQ24Grid.png", 537, 278, true, kGrid},
    {"Data/Images/TC_TdMBckg.png", 605, 532, true, kHand},
    {"Data/Images/TC_PetitChrono3D.png", 588, 206, true, kChrono},
    {"Data/Images/TC_TdMEmpreinte.png", 588, 206, true, kChrono},
    {"Data/Images/TC_TdM.png", 605, 532, true, kHand},
    {"Data/Images/GameOver.png", 522, 363, true, kGameOver},
}};

enum class PageState {
    Start = 0,
    FirstPageArriving = 1,
    SecondPageStarts = 2,
    SecondPageArriving = 3,
    TitlePops = 4,
    Done = 5,
};

enum Machine : int { kClockDemo };

enum class ClockDemoState { Off = 0, Walking = 1, GameOver = 2, Throbbing = 3, FadingAway = 4, HandBack = 5 };

inline constexpr HelpStep<PageState> kPageSteps[] = {
    {PageState::Start, {}, {help::MoveWithBounce(kPage1, 3, 6, 0, 30, "Window")}, PageState::FirstPageArriving},
    {PageState::FirstPageArriving,
     {kPage1},
     {help::FadeInThenPulse(kLogo, 0, 20, 100, 0, 100, 0.1f)},  // the logo breathes for as long as the page lives
     PageState::SecondPageStarts},
    {PageState::SecondPageStarts,
     {},
     {help::MoveWithBounce(kPage2, 516, 6, 0, 30, "Window")},
     PageState::SecondPageArriving},
    {PageState::SecondPageArriving,
     {kPage2},
     {help::FadeIn(kGrid, 0, 20, 100, 0), help::FadeIn(kChrono, 20, 20, 100, 0), help::FadeIn(kHand, 20, 20, 100, 0),
      help::StartMachine(kClockDemo, ClockDemoState::Walking)},
     PageState::TitlePops},
    {PageState::TitlePops,
     {},
     {help::PopInWobble(kTitle, 60, 15, 0, "Shake"), help::Blink(kContinue, 0, 50, 50)},
     PageState::Done},
};

// The walk itself is counted in code; these are the steps after it.
inline constexpr HelpStep<ClockDemoState> kClockSteps[] = {
    {ClockDemoState::GameOver,
     {},
     {help::SetPosition(kHand, kPath[8].x - kHandOffset.x, kPath[8].y - kHandOffset.y),
      help::ZoomDown(kGameOver, 20, 10.0f, 0, "PreBom", "Bom"), help::Throb(kChrono, 0, 50, 10),
      help::Throb(kHand, 0, 50, 10)},
     ClockDemoState::Throbbing},
    {ClockDemoState::Throbbing,
     {kChrono, kHand, kGameOver},
     {help::FadeOut(kGameOver, 0, 20), help::FadeOut(kHand, 0, 20)},
     ClockDemoState::FadingAway},
    {ClockDemoState::FadingAway,
     {kHand, kGameOver},
     {help::SetPosition(kHand, kPath[0].x - kHandOffset.x, kPath[0].y - kHandOffset.y),
      help::FadeIn(kHand, 20, 20, 100, 0)},
     ClockDemoState::HandBack},
    {ClockDemoState::HandBack, {kHand}, {}, ClockDemoState::Walking},
};

}  // namespace timed_puzzle_help
