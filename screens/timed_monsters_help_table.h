#pragma once

#include <array>
#include <span>
#include <string_view>

#include "screens/help_script.h"

// The timed Monsters help: two tall pages slide in from the left and the
// right; the right one shows the clock of the timed game with a tile rising
// to its top, the clock breathing and its stripes running faster as the tile
// climbs, and the game-over picture crashing down when it gets there.
namespace timed_monsters_help {

// Groups, in the order in which their effects are ticked.
enum Group : int { kLeftPage, kRightPage, kTitle, kClick, kLogo, kClock, kRisingTile, kGameOver, kGroupCount };

// Pictures the scripts write directly.
inline constexpr int kClockPicture = 8;
inline constexpr int kBar = 9;
inline constexpr int kStripe0 = 10;
inline constexpr int kStripeCount = 13;
inline constexpr int kBall = kStripe0 + kStripeCount;

inline constexpr std::array<HelpPicture, 26> kPictures = {{
    {"Data/Images/FondHelpTall.png", -512, 6, false, kLeftPage},
    {"Data/Images/HelpMonstersTCQ13Text.png", -442, 339, false, kLeftPage},
    {"Data/Images/FondHelpTall.png", 1024, 6, false, kRightPage},
    {"Data/Images/HelpMonstersTCQ24Text.png", 1299, 333, false, kRightPage},
    {"Data/Images/GameTitleMonsters.png", 347, 48, true, kTitle},
    {"Data/Images/GameTitleTimeChallenge.png", 418, 105, true, kTitle},
    {"Data/Images/HelpScreenLeftClickToContinue.png", 360, 688, true, kClick},
    {"Data/Images/GameTitleMonsters.png", 91, 379, true, kLogo},
    {"Data/Images/TC_Chrono3D.png", 603, 186, true, kClock},
    {"Data/Images/TC_Barre.png", 594, 333, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes0.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes1.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes2.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes3.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes4.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes5.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes6.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes7.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes8.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes9.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes10.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes11.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_Stripes12.png", 612, 339, true, kNoHelpGroup},
    {"Data/Images/TC_BouleDroite.png", 708, 333, true, kNoHelpGroup},
    {"Data/Images/HelpMonstersQ2Tile3.png", 633, 576, true, kRisingTile},
    {"Data/Images/GameOver.png", 522, 213, true, kGameOver},
}};
static_assert(std::string_view(kPictures[kClockPicture].image) == "Data/Images/TC_Chrono3D.png");
static_assert(std::string_view(kPictures[kBar].image) == "Data/Images/TC_Barre.png");
static_assert(std::string_view(kPictures[kBall].image) == "Data/Images/TC_BouleDroite.png");

// The clock: where the tile starts and where it reaches the top, the clock
// picture's place and the half size it swells about, and its bounds.
inline constexpr int kTileX = 633;
inline constexpr int kTileStartY = 576;
inline constexpr int kTileTopY = 354;
// A tile put back at the bottom waits, then fades in.
inline constexpr int kTileBackDelay = 20;
inline constexpr int kTileBackFadeTicks = 20;
inline constexpr int kClockX = 603;
inline constexpr int kClockY = 186;
inline constexpr double kClockHalfWidth = 61.5;
inline constexpr double kClockHalfHeight = 68.5;
inline constexpr float kLargestClock = 1.1f;
inline constexpr float kSmallestClock = 0.9f;
// The bar, the ball and the first stripe fade in by this alpha a tick.
inline constexpr int kBarAlphaStep = 10;

enum class PageState {
    Start = 0,
    LeftPageArriving = 1,
    RightPageStarts = 2,
    RightPageArriving = 3,
    BarFadingIn = 4,
    TitlePops = 5,
    Done = 6,
};

enum Machine : int { kClockDemo };

enum class ClockDemoState { Off = 0, Climbing = 1, GameOver = 2, Throbbing = 3, FadingAway = 4, TileBack = 5 };

// The page script; its bar fade (state 4) is counted in code between the
// steps before it and the one after.
inline constexpr HelpStep<PageState> kPageSteps[] = {
    {PageState::Start, {}, {help::MoveWithBounce(kLeftPage, 3, 6, 0, 30, "Window")}, PageState::LeftPageArriving},
    {PageState::LeftPageArriving,
     {kLeftPage},
     {help::FadeInThenPulse(kLogo, 0, 20, 100, 0, 100, 0.1f)},  // the logo breathes for as long as the page lives
     PageState::RightPageStarts},
    {PageState::RightPageStarts,
     {},
     {help::MoveWithBounce(kRightPage, 516, 6, 0, 30, "Window")},
     PageState::RightPageArriving},
    {PageState::RightPageArriving,
     {kRightPage},
     {help::FadeIn(kClock, 0, 20, 100, 0), help::FadeIn(kRisingTile, 0, 20, 100, 0)},
     PageState::BarFadingIn},
    {PageState::TitlePops,
     {},
     {help::PopInWobble(kTitle, 60, 15, 0, "Shake"), help::Blink(kClick, 0, 50, 50)},
     PageState::Done},
};
inline constexpr std::span<const HelpStep<PageState>> kPageStepsBeforeBar = std::span(kPageSteps).first(4);
inline constexpr std::span<const HelpStep<PageState>> kPageStepsAfterBar = std::span(kPageSteps).subspan(4);

// The clock demonstration; its climb (state 1) and the tile's return to the
// bottom (state 4) are in code.
inline constexpr HelpStep<ClockDemoState> kClockSteps[] = {
    {ClockDemoState::GameOver,
     {},
     {help::ZoomDown(kGameOver, 20, 10.0f, 0, "PreBom", "Bom"), help::Throb(kRisingTile, 0, 50, 10)},
     ClockDemoState::Throbbing},
    {ClockDemoState::Throbbing,
     {kRisingTile, kGameOver},
     {help::FadeOut(kRisingTile, 0, 20), help::FadeOut(kGameOver, 0, 20)},
     ClockDemoState::FadingAway},
    {ClockDemoState::TileBack, {kRisingTile}, {}, ClockDemoState::Climbing},
};
inline constexpr std::span<const HelpStep<ClockDemoState>> kClockStepsBeforeReturn = std::span(kClockSteps).first(2);
inline constexpr std::span<const HelpStep<ClockDemoState>> kClockStepsAfterReturn = std::span(kClockSteps).subspan(2);

}  // namespace timed_monsters_help
