#pragma once

#include <array>
#include <string_view>

#include "screens/help_script.h"

// The untimed Puzzle help: four quarter pages slide in, one after another,
// and each then loops its own demonstration: a click turns a pawn (page 1), a
// tile turned until all its sides match is captured under a star and the
// tiles beside it slide in (page 2), the last capture of a board lights the
// last star and wins (page 3), a coloured tile beside a white one (page 4).
namespace puzzle_help {

// Groups, in the order in which their effects are ticked.
enum Group : int {
    kPage1,
    kPage2,
    kPage3,
    kPage4,
    kPawn,
    kCursor,
    kMouse,
    kTurnTile0,  // ten turn-grid tiles
    kTurnStar = kTurnTile0 + 10,
    kSecondCursor,
    kWinTile0,                   // ten win-grid tiles
    kWinStar0 = kWinTile0 + 10,  // nine win-grid stars
    kThirdCursor = kWinStar0 + 9,
    kWinPicture,
    kTile,
    kWhiteTile,
    kTitle,
    kContinue,
    kGroupCount
};

constexpr int TurnTile(int i) {
    return kTurnTile0 + i;
}
constexpr int WinTile(int i) {
    return kWinTile0 + i;
}
constexpr int WinStar(int i) {
    return kWinStar0 + i;
}

// The pressed button over the mouse of page 1, shown while the pawn turns.
inline constexpr int kClickPicture = 11;

inline constexpr std::array<HelpPicture, 49> kPictures = {{
    {"Data/Images/FondHelp.png", 0, -384, false, kPage1},
    {"Data/Images/HelpPuzzleQ1Text.png", 147, -287, false, kPage1},
    {"Data/Images/FondHelp.png", 1024, 0, false, kPage2},
    {"Data/Images/HelpPuzzleQ2Text.png", 1103, 43, false, kPage2},
    {"Data/Images/FondHelp.png", -512, 384, false, kPage3},
    {"Data/Images/HelpPuzzleQ3Text.png", -465, 456, false, kPage3},
    {"Data/Images/FondHelp.png", 512, 768, false, kPage4},
    {"Data/Images/HelpPuzzleQ4Text.png", 616, 884, false, kPage4},
    {"Data/Images/HelpMonstersQ1Pion.png", 213, 180, true, kPawn},
    {"Data/Images/HelpMonstersQ1Cursor.png", 309, 232, true, kCursor},
    {"Data/Images/HelpMonstersQ1Mouse.png", 341, 212, true, kMouse},
    {"Data/Images/HelpMonstersQ1MouseLeftClick.png", 341, 212, true, kNoHelpGroup},
    // The turn grid; tile 5 starts under tile 0 and is slid aside by the script.
    {"Data/Images/HelpMonstersQ2Tile1.png", 674, 211, true, kTurnTile0 + 0},
    {"Data/Images/HelpMonstersQ2Tile7.png", 674, 147, true, kTurnTile0 + 1},
    {"Data/Images/HelpMonstersQ2Tile2.png", 738, 211, true, kTurnTile0 + 2},
    {"Data/Images/HelpMonstersQ2Tile6.png", 674, 275, true, kTurnTile0 + 3},
    {"Data/Images/HelpMonstersQ2Tile5.png", 610, 211, true, kTurnTile0 + 4},
    {"Data/Images/HelpMonstersQ2Tile3.png", 674, 211, true, kTurnTile0 + 5},
    {"Data/Images/HelpMonstersQ2Tile4.png", 610, 147, true, kTurnTile0 + 6},
    {"Data/Images/HelpMonstersQ2Tile6.png", 610, 275, true, kTurnTile0 + 7},
    {"Data/Images/HelpMonstersQ2Tile1.png", 738, 147, true, kTurnTile0 + 8},
    {"Data/Images/HelpMonstersQ2Tile2.png", 738, 275, true, kTurnTile0 + 9},
    // The stars are opaque pictures in groups made transparent, so that the
    // script shows them with a relative alpha of 100.
    {"Data/Images/StarPuzzle.png", 690, 227, false, kTurnStar},
    {"Data/Images/HelpMonstersQ1Cursor.png", 840, 307, true, kSecondCursor},
    // The win grid: the same tiles, 517 pixels left and 362 down.
    {"Data/Images/HelpMonstersQ2Tile1.png", 157, 573, true, kWinTile0 + 0},
    {"Data/Images/HelpMonstersQ2Tile7.png", 157, 509, true, kWinTile0 + 1},
    {"Data/Images/HelpMonstersQ2Tile2.png", 221, 573, true, kWinTile0 + 2},
    {"Data/Images/HelpMonstersQ2Tile6.png", 157, 637, true, kWinTile0 + 3},
    {"Data/Images/HelpMonstersQ2Tile5.png", 93, 573, true, kWinTile0 + 4},
    {"Data/Images/HelpMonstersQ2Tile3.png", 157, 573, true, kWinTile0 + 5},
    {"Data/Images/HelpMonstersQ2Tile4.png", 93, 509, true, kWinTile0 + 6},
    {"Data/Images/HelpMonstersQ2Tile6.png", 93, 637, true, kWinTile0 + 7},
    {"Data/Images/HelpMonstersQ2Tile1.png", 221, 509, true, kWinTile0 + 8},
    {"Data/Images/HelpMonstersQ2Tile2.png", 221, 637, true, kWinTile0 + 9},
    // A star on every win-grid tile but 5, 16 pixels in.
    {"Data/Images/StarPuzzle.png", 173, 589, false, kWinStar0 + 0},
    {"Data/Images/StarPuzzle.png", 173, 525, false, kWinStar0 + 1},
    {"Data/Images/StarPuzzle.png", 237, 589, false, kWinStar0 + 2},
    {"Data/Images/StarPuzzle.png", 173, 653, false, kWinStar0 + 3},
    {"Data/Images/StarPuzzle.png", 109, 589, false, kWinStar0 + 4},
    {"Data/Images/StarPuzzle.png", 109, 525, false, kWinStar0 + 5},
    {"Data/Images/StarPuzzle.png", 109, 653, false, kWinStar0 + 6},
    {"Data/Images/StarPuzzle.png", 237, 525, false, kWinStar0 + 7},
    {"Data/Images/StarPuzzle.png", 237, 653, false, kWinStar0 + 8},
    {"Data/Images/HelpMonstersQ1Cursor.png", 323, 669, true, kThirdCursor},
    {"Data/Images/HelpPuzzleQ3YouWin.png", 300, 540, true, kWinPicture},
    {"Data/Images/HelpMonstersQ2Tile4.png", 768, 560, true, kTile},
    {"Data/Images/HelpMonstersQ4WhiteTile.png", 704, 560, true, kWhiteTile},
    {"Data/Images/GameTitlePuzzle.png", 371, 346, true, kTitle},
    {"Data/Images/HelpScreenLeftClickToContinue.png", 360, 688, true, kContinue},
}};
static_assert(std::string_view(kPictures[kClickPicture].image) == "Data/Images/HelpMonstersQ1MouseLeftClick.png");

// What the constructor does to the stars before the first tick.
inline constexpr HelpActions kSetUp = {
    help::SetRelativeAlpha(kTurnStar, 0),
    help::Spin(kTurnStar, 2),
    help::SetRelativeAlpha(EachOf(kWinStar0, 9), 0),
    help::Spin(EachOf(kWinStar0, 9), 2),
};

// The page script: the pages arrive 40 ticks apart; each demonstration starts
// once its page has come to rest.
enum class PageState {
    Start = 0,
    FirstPageArriving = 1,
    PawnAppearing = 2,
    SecondPageArriving = 3,
    ThirdPageArriving = 4,
    FourthPageArriving = 5,
    Done = 6,
};

// The machines that StartMachine names.
enum Machine : int { kClickDemo, kTurnDemo, kWinDemo, kWhiteDemo };

enum class ClickDemoState { Off = 0, CursorToPawn = 1, Click = 2, CursorBack = 3 };

enum class TurnDemoState {
    Off = 0,
    Reset = 1,
    CursorAppears = 2,
    CursorToMiddle = 3,
    TurnMiddle = 4,
    CursorDown = 5,
    TurnLower = 6,
    TurnLowerAgain = 7,
    Capture = 8,
    SlideIn = 9,
    FadeAway = 10,
};

enum class WinDemoState {
    Off = 0,
    Reset = 1,
    CursorAppears = 2,
    CursorToMiddle = 3,
    TurnMiddle = 4,
    CursorDown = 5,
    TurnLower = 6,
    TurnLowerAgain = 7,
    Capture = 8,
    SlideIn = 9,
    WinPicture = 10,
    FadeAway = 11,
};

enum class WhiteDemoState { Off = 0, TileIn = 1, WhiteIn = 2, WhiteTurns = 3, FadeAway = 4 };

inline constexpr HelpStep<PageState> kPageSteps[] = {
    {PageState::Start,
     {},
     {help::MoveWithBounce(kPage1, 0, 0, 0, 30, "Window"), help::MoveWithBounce(kPage2, 512, 0, 40, 30, "Window"),
      help::MoveWithBounce(kPage3, 0, 384, 80, 30, "Window"),
      help::MoveWithBounce(kPage4, 512, 384, 120, 30, "Window")},
     PageState::FirstPageArriving},
    {PageState::FirstPageArriving,
     {kPage1},
     {help::FadeIn(kPawn, 0, 20, 100, 0), help::FadeIn(kCursor, 20, 20, 100, 0), help::FadeIn(kMouse, 20, 20, 100, 0),
      help::StartMachine(kClickDemo, ClickDemoState::CursorToPawn)},
     PageState::PawnAppearing},
    {PageState::PawnAppearing,
     {kPage1, kMouse},
     {help::StartMachine(kTurnDemo, TurnDemoState::Reset)},
     PageState::SecondPageArriving},
    {PageState::SecondPageArriving,
     {kPage2, kSecondCursor},
     {help::StartMachine(kWinDemo, WinDemoState::Reset)},
     PageState::ThirdPageArriving},
    {PageState::ThirdPageArriving,
     {kPage3, kWinTile0},
     {help::StartMachine(kWhiteDemo, WhiteDemoState::TileIn)},
     PageState::FourthPageArriving},
    {PageState::FourthPageArriving,
     {kPage4},
     {help::Blink(kContinue, 0, 50, 50), help::PopInWobble(kTitle, 60, 15, 0, "Shake")},
     PageState::Done},
};

// The pawn is never turned back: it turns one more quarter at every pass.
inline constexpr HelpStep<ClickDemoState> kClickDemoSteps[] = {
    {ClickDemoState::CursorToPawn, {kMouse, kCursor}, {help::MoveTo(kCursor, 245, 212, 20, 5)}, ClickDemoState::Click},
    {ClickDemoState::Click,
     {kCursor},
     {help::ShowPicture(kClickPicture), help::QuarterTurnLeft(kPawn, 15)},
     ClickDemoState::CursorBack},
    {ClickDemoState::CursorBack,
     {kPawn},
     {help::HidePicture(kClickPicture), help::MoveTo(kCursor, 309, 232, 20, 5)},
     ClickDemoState::CursorToPawn},
};

// The middle tile and the one below it are turned upright, the middle one is
// captured under the spinning star, the right-hand tile slides into its place
// and tile 5 slides in from outside the grid. The star stays until the next
// pass begins.
inline constexpr HelpStep<TurnDemoState> kTurnDemoSteps[] = {
    {TurnDemoState::Reset,
     {kPage2, TurnTile(5)},
     {help::SetAngle(TurnTile(0), 90.0f), help::SetAngle(TurnTile(3), 180.0f), help::SetScale(TurnTile(0), 1.0f, 1.0f),
      help::SetPosition(TurnTile(0), 674, 211), help::SetPosition(TurnTile(2), 738, 211),
      help::SetPosition(TurnTile(5), 854, 211), help::SetRelativeAlpha(kTurnStar, 0),
      help::FadeIn(EachOf(kTurnTile0, 10), 50, 20, 100, 0)},
     TurnDemoState::CursorAppears},
    {TurnDemoState::CursorAppears,
     {TurnTile(5), kSecondCursor},
     {help::FadeIn(kSecondCursor, 0, 20, 100, 0)},
     TurnDemoState::CursorToMiddle},
    {TurnDemoState::CursorToMiddle,
     {kSecondCursor},
     {help::MoveTo(kSecondCursor, 706, 243, 0, 5)},
     TurnDemoState::TurnMiddle},
    {TurnDemoState::TurnMiddle, {kSecondCursor}, {help::QuarterTurnLeft(TurnTile(0), 15)}, TurnDemoState::CursorDown},
    {TurnDemoState::CursorDown, {TurnTile(0)}, {help::MoveTo(kSecondCursor, 706, 307, 0, 5)}, TurnDemoState::TurnLower},
    {TurnDemoState::TurnLower,
     {kSecondCursor},
     {help::QuarterTurnLeft(TurnTile(3), 15)},
     TurnDemoState::TurnLowerAgain},
    {TurnDemoState::TurnLowerAgain, {TurnTile(3)}, {help::QuarterTurnLeft(TurnTile(3), 15)}, TurnDemoState::Capture},
    {TurnDemoState::Capture,
     {TurnTile(3)},
     {help::ShrinkAndVanish(TurnTile(0), 20, 30), help::SetRelativeAlpha(kTurnStar, 100),
      help::MoveTo(kSecondCursor, 840, 307, 0, 5)},
     TurnDemoState::SlideIn},
    {TurnDemoState::SlideIn,
     {TurnTile(0)},
     {help::MoveTo(TurnTile(2), 674, 211, 0, 5), help::MoveTo(TurnTile(5), 738, 211, 0, 5)},
     TurnDemoState::FadeAway},
    {TurnDemoState::FadeAway,
     {TurnTile(2), TurnTile(5)},
     {help::FadeOut(EachOf(kTurnTile0, 10), 50, 20), help::FadeOut(kSecondCursor, 30, 20)},
     TurnDemoState::Reset},
};

// The same capture on a board where every other cell already carries a star:
// the last star lights and the win picture pops in. The stars stay until the
// next pass begins.
inline constexpr HelpStep<WinDemoState> kWinDemoSteps[] = {
    {WinDemoState::Reset,
     {kPage3, WinTile(5)},
     {help::SetAngle(WinTile(0), 90.0f), help::SetAngle(WinTile(3), 180.0f), help::SetScale(WinTile(0), 1.0f, 1.0f),
      help::SetPosition(WinTile(0), 157, 573), help::SetPosition(WinTile(2), 221, 573),
      help::SetPosition(WinTile(5), 337, 573), help::SetRelativeAlpha(EachOf(kWinStar0, 9), 0),
      help::FadeIn(EachOf(kWinTile0, 10), 50, 20, 100, 0)},
     WinDemoState::CursorAppears},
    {WinDemoState::CursorAppears,
     {WinTile(5), kThirdCursor},
     {help::SetRelativeAlpha(EachOf(WinStar(1), 8), 100), help::FadeIn(kThirdCursor, 0, 20, 100, 0)},
     WinDemoState::CursorToMiddle},
    {WinDemoState::CursorToMiddle,
     {kThirdCursor},
     {help::MoveTo(kThirdCursor, 189, 605, 0, 5)},
     WinDemoState::TurnMiddle},
    {WinDemoState::TurnMiddle, {kThirdCursor}, {help::QuarterTurnLeft(WinTile(0), 15)}, WinDemoState::CursorDown},
    {WinDemoState::CursorDown, {WinTile(0)}, {help::MoveTo(kThirdCursor, 189, 669, 0, 5)}, WinDemoState::TurnLower},
    {WinDemoState::TurnLower, {kThirdCursor}, {help::QuarterTurnLeft(WinTile(3), 15)}, WinDemoState::TurnLowerAgain},
    {WinDemoState::TurnLowerAgain, {WinTile(3)}, {help::QuarterTurnLeft(WinTile(3), 15)}, WinDemoState::Capture},
    {WinDemoState::Capture,
     {WinTile(3)},
     {help::ShrinkAndVanish(WinTile(0), 20, 30), help::SetRelativeAlpha(WinStar(0), 100),
      help::MoveTo(kThirdCursor, 323, 669, 0, 5)},
     WinDemoState::SlideIn},
    {WinDemoState::SlideIn,
     {WinTile(0)},
     {help::MoveTo(WinTile(2), 157, 573, 0, 5), help::MoveTo(WinTile(5), 221, 573, 0, 5)},
     WinDemoState::WinPicture},
    {WinDemoState::WinPicture,
     {WinTile(2), WinTile(5)},
     {help::PopInWobble(kWinPicture, 60, 15, 0, "Shake")},
     WinDemoState::FadeAway},
    {WinDemoState::FadeAway,
     {kWinPicture},
     {help::FadeOut(EachOf(kWinTile0, 10), 50, 20), help::FadeOut(kWinPicture, 50, 20),
      help::FadeOut(kThirdCursor, 30, 20)},
     WinDemoState::Reset},
};

inline constexpr HelpStep<WhiteDemoState> kWhiteDemoSteps[] = {
    {WhiteDemoState::TileIn, {kTile, kWhiteTile}, {help::FadeIn(kTile, 50, 20, 100, 0)}, WhiteDemoState::WhiteIn},
    {WhiteDemoState::WhiteIn,
     {kTile},
     {help::SetAngle(kWhiteTile, 90.0f), help::FadeIn(kWhiteTile, 20, 20, 100, 0)},
     WhiteDemoState::WhiteTurns},
    {WhiteDemoState::WhiteTurns, {kWhiteTile}, {help::QuarterTurnLeft(kWhiteTile, 15)}, WhiteDemoState::FadeAway},
    {WhiteDemoState::FadeAway,
     {kWhiteTile},
     {help::FadeOut(kTile, 50, 20), help::FadeOut(kWhiteTile, 50, 20)},
     WhiteDemoState::TileIn},
};

}  // namespace puzzle_help
