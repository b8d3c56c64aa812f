#pragma once

#include <array>
#include <string_view>

#include "screens/help_script.h"

// The untimed Monsters help: four quarter pages slide in, one after another,
// and each loops its own demonstration: a click turns a pawn and a drag moves
// another (page 1), seven tiles close round a monster, which is captured
// (page 2), the tray runs empty and capture time comes (page 3), a coloured
// tile beside a white one (page 4).
namespace monsters_help {

// Groups, in the order in which their effects are ticked.
enum Group : int {
    kPage1,
    kPage2,
    kPage3,
    kPage4,
    kTitle,
    kClick,
    kTurnPawn,
    kTurnCursor,
    kTurnMouse,
    kDragPawn,
    kDragCursor,
    kDragMouse,
    kMonsterTiles,
    kMonster,
    kRing0,              // seven ring tiles, clockwise from the one above the monster
    kRow0 = kRing0 + 7,  // the seven tiles of the tray
    kCaptureTime = kRow0 + 7,
    kColouredTile,
    kWhiteTile,
    kGroupCount
};

inline constexpr int kRingCount = 7;
inline constexpr int kLastRing = kRing0 + kRingCount - 1;
inline constexpr int kRowCount = 7;
inline constexpr int kLastRow = kRow0 + kRowCount - 1;

// The pressed-button overlays of the two mice, layers of the mouse groups
// that the demonstration also writes directly.
inline constexpr int kTurnOverlay = 13;
inline constexpr int kDragOverlay = 17;

inline constexpr std::array<HelpPicture, 37> kPictures = {{
    {"Data/Images/FondHelp.png", 0, -384, false, kPage1},
    {"Data/Images/HelpMonstersQ1Text.png", 28, -340, false, kPage1},
    {"Data/Images/FondHelp.png", 1024, 0, false, kPage2},
    {"Data/Images/HelpMonstersQ2Text.png", 1066, 19, false, kPage2},
    {"Data/Images/FondHelp.png", -512, 384, false, kPage3},
    {"Data/Images/HelpMonstersQ3Text.png", -412, 474, false, kPage3},
    {"Data/Images/FondHelp.png", 512, 768, false, kPage4},
    {"Data/Images/HelpPuzzleQ4Text.png", 616, 884, false, kPage4},  // white sides match in both games
    {"Data/Images/GameTitleMonsters.png", 352, 337, true, kTitle},
    {"Data/Images/HelpScreenLeftClickToContinue.png", 360, 688, true, kClick},
    {"Data/Images/HelpMonstersQ1Pion.png", 336, 72, true, kTurnPawn},
    {"Data/Images/HelpMonstersQ1Cursor.png", 368, 104, true, kTurnCursor},
    {"Data/Images/HelpMonstersQ1Mouse.png", 425, 41, true, kTurnMouse},
    {"Data/Images/HelpMonstersQ1MouseLeftClick.png", 425, 41, true, kTurnMouse},
    {"Data/Images/HelpMonstersQ1Pion.png", 267, 192, true, kDragPawn},
    {"Data/Images/HelpMonstersQ1Cursor.png", 299, 274, true, kDragCursor},
    {"Data/Images/HelpMonstersQ1Mouse.png", 211, 262, true, kDragMouse},
    {"Data/Images/HelpMonstersQ1MouseLeftClick.png", 211, 262, true, kDragMouse},
    {"Data/Images/HelpMonstersQ2MonsterTiles.png", 718, 179, true, kMonsterTiles},
    {"Data/Images/Monster4.png", 720, 179, true, kMonster},
    {"Data/Images/HelpMonstersQ2Tile1.png", 721, 118, true, kRing0 + 0},
    {"Data/Images/HelpMonstersQ2Tile2.png", 783, 118, true, kRing0 + 1},
    {"Data/Images/HelpMonstersQ2Tile3.png", 841, 180, true, kRing0 + 2},
    {"Data/Images/HelpMonstersQ2Tile4.png", 782, 240, true, kRing0 + 3},
    {"Data/Images/HelpMonstersQ2Tile5.png", 720, 300, true, kRing0 + 4},
    {"Data/Images/HelpMonstersQ2Tile6.png", 659, 242, true, kRing0 + 5},
    {"Data/Images/HelpMonstersQ2Tile7.png", 657, 180, true, kRing0 + 6},
    {"Data/Images/HelpMonstersQ2Tile1.png", 128, 612, true, kRow0 + 0},
    {"Data/Images/HelpMonstersQ2Tile2.png", 158, 612, true, kRow0 + 1},
    {"Data/Images/HelpMonstersQ2Tile3.png", 188, 612, true, kRow0 + 2},
    {"Data/Images/HelpMonstersQ2Tile4.png", 218, 612, true, kRow0 + 3},
    {"Data/Images/HelpMonstersQ2Tile5.png", 248, 612, true, kRow0 + 4},
    {"Data/Images/HelpMonstersQ2Tile6.png", 278, 612, true, kRow0 + 5},
    {"Data/Images/HelpMonstersQ2Tile7.png", 308, 612, true, kRow0 + 6},
    {"Data/Images/CaptureTime.png", 128, 612, true, kCaptureTime},
    {"Data/Images/HelpMonstersQ2Tile4.png", 768, 560, true, kColouredTile},
    {"Data/Images/HelpMonstersQ4WhiteTile.png", 704, 560, true, kWhiteTile},
}};
static_assert(std::string_view(kPictures[kTurnOverlay].image) == "Data/Images/HelpMonstersQ1MouseLeftClick.png");
static_assert(std::string_view(kPictures[kDragOverlay].image) == "Data/Images/HelpMonstersQ1MouseLeftClick.png");

enum class PageState {
    Start = 0,
    FirstPageArriving = 1,
    PiecesAppearing = 2,
    SecondPageArriving = 3,
    MonsterAppearing = 4,
    ThirdPageArriving = 5,
    TrayAppearing = 6,
    FourthPageArriving = 7,
    TitlePops = 8,
    Done = 9,
};

enum Machine : int { kTurnAndDragDemo, kMonsterDemo, kTrayDemo, kTileDemo };

// While a cursor acts on its pawn it stands 32 pixels right of and below the
// pawn's top-left.
enum class TurnAndDragState {
    Off = 0,
    CursorsToPawns = 1,
    DragRight = 2,
    ClickAndRelease = 3,
    CursorUp = 4,
    DragBack = 5,
    ReleaseAndDown = 6,
};

enum class MonsterDemoState { Off = 0, RingCloses = 1, Capture = 2, Reset = 3 };

enum class TrayDemoState { Off = 0, TrayEmpties = 1, TrayRefills = 2 };

enum class TileDemoState { Off = 0, WaitForTray = 1, FadeIn = 2, FadeOut = 3 };

inline constexpr HelpStep<PageState> kPageSteps[] = {
    {PageState::Start,
     {},
     {help::MoveWithBounce(kPage1, 0, 0, 0, 30, "Window"), help::MoveWithBounce(kPage2, 512, 0, 40, 30, "Window"),
      help::MoveWithBounce(kPage3, 0, 384, 80, 30, "Window"),
      help::MoveWithBounce(kPage4, 512, 384, 120, 30, "Window")},
     PageState::FirstPageArriving},
    {PageState::FirstPageArriving,
     {kPage1},
     {help::FadeIn(kTurnPawn, 0, 20, 100, 0), help::FadeIn(kDragPawn, 0, 20, 100, 0),
      help::FadeIn(kTurnCursor, 20, 20, 100, 0), help::FadeIn(kTurnMouse, 20, 20, 100, 0),
      help::FadeIn(kDragCursor, 20, 20, 100, 0), help::FadeIn(kDragMouse, 20, 20, 100, 0)},
     PageState::PiecesAppearing},
    {PageState::PiecesAppearing,
     {kDragCursor},
     {help::StartMachine(kTurnAndDragDemo, TurnAndDragState::CursorsToPawns)},
     PageState::SecondPageArriving},
    {PageState::SecondPageArriving,
     {kPage2},
     {help::FadeIn(kMonsterTiles, 0, 20, 100, 0), help::FadeIn(kMonster, 0, 20, 100, 0)},
     PageState::MonsterAppearing},
    {PageState::MonsterAppearing,
     {kMonster},
     {help::StartMachine(kMonsterDemo, MonsterDemoState::RingCloses)},
     PageState::ThirdPageArriving},
    {PageState::ThirdPageArriving,
     {kPage3},
     {help::FadeIn(EachOf(kRow0, kRowCount), 0, 10, 100, 0)},
     PageState::TrayAppearing},
    {PageState::TrayAppearing,
     {kLastRow},
     {help::StartMachine(kTrayDemo, TrayDemoState::TrayEmpties)},
     PageState::FourthPageArriving},
    {PageState::FourthPageArriving, {kPage4}, {}, PageState::TitlePops},
    {PageState::TitlePops,
     {},
     {help::PopInWobble(kTitle, 60, 15, 0, "Shake"), help::Blink(kClick, 0, 50, 50),
      help::StartMachine(kTileDemo, TileDemoState::WaitForTray)},
     PageState::Done},
};

// The turn pawn keeps its angle from one round to the next, so it is a
// quarter turn further to the left every round; the drag pawn goes 92 pixels
// right and back.
inline constexpr HelpStep<TurnAndDragState> kTurnAndDragSteps[] = {
    {TurnAndDragState::CursorsToPawns,
     {kDragCursor, kTurnCursor},
     {help::MoveTo(kTurnCursor, 368, 104, 0, 5), help::MoveTo(kDragCursor, 299, 224, 0, 5)},
     TurnAndDragState::DragRight},
    {TurnAndDragState::DragRight,
     {kDragCursor, kDragPawn},
     {help::ShowPicture(kDragOverlay), help::MoveTo(kDragCursor, 391, 224, 0, 5),
      help::MoveTo(kDragPawn, 359, 192, 0, 5)},
     TurnAndDragState::ClickAndRelease},
    {TurnAndDragState::ClickAndRelease,
     {kDragCursor, kTurnCursor, kTurnPawn},
     {help::ShowPicture(kTurnOverlay), help::QuarterTurnLeft(kTurnPawn, 10), help::HidePicture(kDragOverlay),
      help::MoveTo(kDragCursor, 391, 274, 0, 5)},
     TurnAndDragState::CursorUp},
    {TurnAndDragState::CursorUp,
     {kDragCursor},
     {help::MoveTo(kDragCursor, 391, 224, 0, 5)},
     TurnAndDragState::DragBack},
    {TurnAndDragState::DragBack,
     {kTurnPawn, kDragCursor, kTurnCursor, kDragPawn},
     {help::HidePicture(kTurnOverlay), help::MoveTo(kTurnCursor, 418, 154, 0, 5), help::ShowPicture(kDragOverlay),
      help::MoveTo(kDragCursor, 299, 224, 0, 5), help::MoveTo(kDragPawn, 267, 192, 0, 5)},
     TurnAndDragState::ReleaseAndDown},
    {TurnAndDragState::ReleaseAndDown,
     {kDragCursor},
     {help::HidePicture(kDragOverlay), help::MoveTo(kDragCursor, 299, 274, 0, 5)},
     TurnAndDragState::CursorsToPawns},
};

inline constexpr HelpStep<MonsterDemoState> kMonsterSteps[] = {
    {MonsterDemoState::RingCloses,
     {EachOf(kRing0, kRingCount)},
     {help::FadeInEach(EachOf(kRing0, kRingCount), 0, 20, 20, 100, 0)},  // clockwise, 20 ticks apart
     MonsterDemoState::Capture},
    {MonsterDemoState::Capture,
     {kLastRing, kMonsterTiles, kMonster},
     {help::FadeOut(kMonsterTiles, 50, 20), help::FadeOut(kMonster, 80, 20)},
     MonsterDemoState::Reset},
    {MonsterDemoState::Reset,
     {kMonster, kMonsterTiles, EachOf(kRing0, kRingCount)},
     {help::FadeIn(kMonsterTiles, 50, 20, 100, 0), help::FadeIn(kMonster, 50, 20, 100, 0),
      help::FadeOut(EachOf(kRing0, kRingCount), 50, 20)},
     MonsterDemoState::RingCloses},
};

// The tray empties from the right, 20 ticks apart (the rightmost after 20,
// the leftmost after 140), and the capture-time message fades in as the last
// tile goes; then all seven come back together.
inline constexpr HelpStep<TrayDemoState> kTraySteps[] = {
    {TrayDemoState::TrayEmpties,
     {EachOf(kRow0, kRowCount), kCaptureTime},
     {help::FadeOutEach(EachOf(kRow0, kRowCount), 140, -20, 10), help::FadeIn(kCaptureTime, 140, 20, 100, 0)},
     TrayDemoState::TrayRefills},
    {TrayDemoState::TrayRefills,
     {EachOf(kRow0, kRowCount), kCaptureTime},
     {help::FadeIn(EachOf(kRow0, kRowCount), 50, 10, 100, 0), help::FadeOut(kCaptureTime, 40, 20)},
     TrayDemoState::TrayEmpties},
};

inline constexpr HelpStep<TileDemoState> kTileSteps[] = {
    {TileDemoState::WaitForTray, {kLastRow}, {}, TileDemoState::FadeIn},
    {TileDemoState::FadeIn,
     {kColouredTile, kWhiteTile},
     {help::FadeIn(kColouredTile, 50, 30, 100, 0), help::FadeIn(kWhiteTile, 100, 30, 100, 0)},
     TileDemoState::FadeOut},
    {TileDemoState::FadeOut,
     {kColouredTile, kWhiteTile},
     {help::FadeOut(kColouredTile, 100, 30), help::FadeOut(kWhiteTile, 100, 30)},
     TileDemoState::FadeIn},
};

}  // namespace monsters_help
