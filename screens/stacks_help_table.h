/*
 * Describes the whole Stacks help page as constant data: which pictures it has, which effect group
 * each belongs to, and which steps move them. A step row gives a state, the groups it waits for,
 * the actions it then starts and the state that follows. The intro table runs through once and, on
 * its way, starts three demos that loop for as long as the page is updated. Pictures are addressed
 * by their index in the list and groups by their number, so the order of both is part of the data.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "screens/help_script.h"

// The Stacks help: two wide panels slide in from above and below; a space
// bar, a hand and a pawn show the quarter turn; arrow keys, a second hand and
// a second pawn show moving right, left and down; and a small well shows six
// tiles falling, turning and landing, each landing lighting the sides that
// touch and the links through the landed tile.
//
// The well is one grid: cell (c, r) has its top-left at (641 + 64c, 424 + 64r);
// columns 1 to 4 and rows 0 to 3 are its inside, column 0 the left wall,
// column 5 the right wall and row 4 the floor.
namespace stacks_help {

// Groups, in the order in which their effects are ticked.
enum Group : int {
    // The ranges build on one another: the cells start at 10, the walls at 26, the tiles at 38,
    // the links at 44 and the ghosts at 58, which makes 72 groups. The scripts rely on neighbours
    // as well: EachOf(kPawn1, 2), EachOf(kSpaceBar, 2) and EachOf(kHand1, 2) each take a group and
    // the one after it, so these pairs must stay together and in this order.
    kUpperPanel,
    kLowerPanel,
    kTitle,
    kPrompt,
    kPawn1,
    kPawn2,
    kSpaceBar,
    kArrowKeys,
    kHand1,
    kHand2,
    kCell0,                 // the sixteen cells of the well, column by column
    kWall0 = kCell0 + 16,   // left wall top to bottom, floor left to right, right wall bottom to top
    kTile0 = kWall0 + 12,   // the six demonstration tiles
    kLink0 = kTile0 + 6,    // fourteen links
    kGhost0 = kLink0 + 14,  // and their fourteen green ghosts
    kGroupCount = kGhost0 + 14
};

// Takes 0 to 5 and checks nothing: Tile(6) would be 44, the group of the first link.
constexpr int Tile(int i) {
    return kTile0 + i;
}
// The cells fade in one tick apart, so this one starts 15 ticks after the first and finishes last.
// The intro waits for it alone instead of naming all sixteen.
inline constexpr int kLastCell = kCell0 + 15;
// The fourteen links fade with the same delay and length, so waiting for this one is enough to
// know that all of them are done.
inline constexpr int kLastLink = kLink0 + 13;

// Pictures the scripts write directly.
inline constexpr int kSpaceHighlight = 7;
// One picture serves all three arrow keys. Its place in the list, (0, 0), is never the one shown:
// the arrow demo puts it at x 684 for right, 612 for left and 648 for down each time a key is
// pressed.
inline constexpr int kKeyHighlight = 9;
// The marks fill entries 46 to 63 without a gap and are listed in the order in which the landings
// light them. The five landings show 2, 2, 4, 3 and 7 of them, eighteen in all, so a mark added
// for one landing moves the start of every later run.
inline constexpr int kSideMark0 = 46;  // eighteen marks of the sides that touch
inline constexpr int kSideMarkCount = 18;
// From entry 64 on, ghosts stand at even indexes and links at odd ones, up to 90 and 91 for the
// last pair. The scripts show and hide ghosts with a step of 2, which passes over the links
// between them.
inline constexpr int kGhostPicture0 = 64;  // each ghost picture is followed by its link's
// GhostPicture(3) is 70 and its link picture is 71. The range from GhostPicture(3) to
// GhostPicture(6) with a step of 2 therefore names 70, 72, 74 and 76.
constexpr int GhostPicture(int i) {
    return kGhostPicture0 + 2 * i;
}
// Valid for 0 to 17. SideMark(11) is 57, and the seven marks from there end at 63, just before the
// first ghost.
constexpr int SideMark(int i) {
    return kSideMark0 + i;
}

// Where each tile lands.
inline constexpr std::array<Point, 6> kTileTargets = {
    {{769, 616}, {705, 616}, {705, 552}, {769, 552}, {833, 616}, {897, 616}}};
// Above the well, where tiles 1 to 5 wait.
inline constexpr int kTileStartY = 392;

// A row's index is its identity for the scripts, so new rows belong behind the ones they address
// by number, or the constants above must change with them. The text of a panel shares the panel's
// group and keeps its distance: the upper text lies 25 pixels below its background's top, so it
// ends at y 25 when the group comes to rest at 0. Cells are numbered 4 * (column - 1) + row: cell
// 5 is column 2, row 1, which the grid formula puts at (769, 488). Pictures with kNoHelpGroup are
// shown and hidden directly, without effects.
inline constexpr std::array<HelpPicture, 94> kPictures = {{
    {"Data/Images/FondHelpWide.png", 0, -390, false, kUpperPanel},
    {"Data/Images/HelpStacksQ1Text.png", 144, -365, false, kUpperPanel},
    {"Data/Images/FondHelpWide.png", 0, 768, false, kLowerPanel},
    {"Data/Images/HelpStacksQ3Text.png", 36, 830, false, kLowerPanel},
    {"Data/Images/HelpMonstersQ1Pion.png", 224, 175, true, kPawn1},
    {"Data/Images/HelpMonstersQ1Pion.png", 736, 175, true, kPawn2},
    {"Data/Images/HelpStacksQ2SpaceBar.png", 201, 250, true, kSpaceBar},
    {"Data/Images/HelpStacksQ2HighlightSpace.png", 201, 250, true, kNoHelpGroup},
    {"Data/Images/HelpStacksQ2ArrowKeys.png", 612, 250, true, kArrowKeys},
    {"Data/Images/HelpStacksQ2HighlightKey.png", 0, 0, true, kNoHelpGroup},
    {"Data/Images/HelpStacksQ2Hand.png", 333, 260, true, kHand1},
    {"Data/Images/HelpStacksQ2Hand.png", 665, 306, true, kHand2},
    {"Data/Images/FondGrille.png", 705, 424, true, kCell0 + 0},
    {"Data/Images/FondGrille.png", 705, 488, true, kCell0 + 1},
    {"Data/Images/FondGrille.png", 705, 552, true, kCell0 + 2},
    {"Data/Images/FondGrille.png", 705, 616, true, kCell0 + 3},
    {"Data/Images/FondGrille.png", 769, 424, true, kCell0 + 4},
    {"Data/Images/FondGrille.png", 769, 488, true, kCell0 + 5},
    {"Data/Images/FondGrille.png", 769, 552, true, kCell0 + 6},
    {"Data/Images/FondGrille.png", 769, 616, true, kCell0 + 7},
    {"Data/Images/FondGrille.png", 833, 424, true, kCell0 + 8},
    {"Data/Images/FondGrille.png", 833, 488, true, kCell0 + 9},
    {"Data/Images/FondGrille.png", 833, 552, true, kCell0 + 10},
    {"Data/Images/FondGrille.png", 833, 616, true, kCell0 + 11},
    {"Data/Images/FondGrille.png", 897, 424, true, kCell0 + 12},
    {"Data/Images/FondGrille.png", 897, 488, true, kCell0 + 13},
    {"Data/Images/FondGrille.png", 897, 552, true, kCell0 + 14},
    {"Data/Images/FondGrille.png", 897, 616, true, kCell0 + 15},
    {"Data/Images/CarreEst4.png", 641, 424, true, kWall0 + 0},
    {"Data/Images/CarreEst4.png", 641, 488, true, kWall0 + 1},
    {"Data/Images/CarreEst4.png", 641, 552, true, kWall0 + 2},
    {"Data/Images/CarreEst4.png", 641, 616, true, kWall0 + 3},
    {"Data/Images/CarreNord4.png", 705, 680, true, kWall0 + 4},
    {"Data/Images/CarreNord4.png", 769, 680, true, kWall0 + 5},
    {"Data/Images/CarreNord4.png", 833, 680, true, kWall0 + 6},
    {"Data/Images/CarreNord4.png", 897, 680, true, kWall0 + 7},
    {"Data/Images/CarreOuest3.png", 961, 616, true, kWall0 + 8},
    {"Data/Images/CarreOuest3.png", 961, 552, true, kWall0 + 9},
    {"Data/Images/CarreOuest3.png", 961, 488, true, kWall0 + 10},
    {"Data/Images/CarreOuest3.png", 961, 424, true, kWall0 + 11},
    {"Data/Images/HelpMonstersQ2Tile4.png", 769, 616, true, kTile0 + 0},
    {"Data/Images/HelpMonstersQ2Tile1.png", 705, 392, true, kTile0 + 1},
    {"Data/Images/HelpMonstersQ2Tile6.png", 705, 392, true, kTile0 + 2},
    {"Data/Images/HelpMonstersQ2Tile1.png", 769, 392, true, kTile0 + 3},
    {"Data/Images/HelpMonstersQ2Tile2.png", 833, 392, true, kTile0 + 4},
    {"Data/Images/HelpMonstersQ2Tile2.png", 897, 392, true, kTile0 + 5},
    {"Data/Images/CarreEst0.png", 641, 616, true, kNoHelpGroup},
    {"Data/Images/CarreOuest0.png", 705, 616, true, kNoHelpGroup},
    {"Data/Images/CarreNord0.png", 705, 616, true, kNoHelpGroup},
    {"Data/Images/CarreSud0.png", 705, 552, true, kNoHelpGroup},
    {"Data/Images/CarreOuest0.png", 769, 552, true, kNoHelpGroup},
    {"Data/Images/CarreEst0.png", 705, 552, true, kNoHelpGroup},
    {"Data/Images/CarreSud0.png", 769, 552, true, kNoHelpGroup},
    {"Data/Images/CarreNord0.png", 769, 616, true, kNoHelpGroup},
    {"Data/Images/CarreOuest0.png", 833, 616, true, kNoHelpGroup},
    {"Data/Images/CarreEst0.png", 769, 616, true, kNoHelpGroup},
    {"Data/Images/CarreSud0.png", 833, 616, true, kNoHelpGroup},
    {"Data/Images/CarreNord0.png", 833, 680, true, kNoHelpGroup},
    {"Data/Images/CarreOuest0.png", 897, 616, true, kNoHelpGroup},
    {"Data/Images/CarreEst0.png", 833, 616, true, kNoHelpGroup},
    {"Data/Images/CarreSud0.png", 897, 616, true, kNoHelpGroup},
    {"Data/Images/CarreNord0.png", 897, 680, true, kNoHelpGroup},
    {"Data/Images/CarreEst0.png", 897, 616, true, kNoHelpGroup},
    {"Data/Images/CarreOuest0.png", 961, 616, true, kNoHelpGroup},
    {"Data/Images/CarreLinkGreenGhostOuest0.png", 705, 616, true, kGhost0 + 0},
    {"Data/Images/CarreLinkOuest0.png", 705, 616, true, kLink0 + 0},
    {"Data/Images/CarreLinkGreenGhostNord3.png", 705, 616, true, kGhost0 + 1},
    {"Data/Images/CarreLinkNord3.png", 705, 616, true, kLink0 + 1},
    {"Data/Images/CarreLinkGreenGhostSud1.png", 705, 552, true, kGhost0 + 2},
    {"Data/Images/CarreLinkSud1.png", 705, 552, true, kLink0 + 2},
    {"Data/Images/CarreLinkGreenGhostEst2.png", 705, 552, true, kGhost0 + 3},
    {"Data/Images/CarreLinkEst2.png", 705, 552, true, kLink0 + 3},
    {"Data/Images/CarreLinkGreenGhostOuest2.png", 769, 552, true, kGhost0 + 4},
    {"Data/Images/CarreLinkOuest2.png", 769, 552, true, kLink0 + 4},
    {"Data/Images/CarreLinkGreenGhostSud3.png", 769, 552, true, kGhost0 + 5},
    {"Data/Images/CarreLinkSud3.png", 769, 552, true, kLink0 + 5},
    {"Data/Images/CarreLinkGreenGhostNord1.png", 769, 616, true, kGhost0 + 6},
    {"Data/Images/CarreLinkNord1.png", 769, 616, true, kLink0 + 6},
    {"Data/Images/CarreLinkGreenGhostEst0.png", 769, 616, true, kGhost0 + 7},
    {"Data/Images/CarreLinkEst0.png", 769, 616, true, kLink0 + 7},
    {"Data/Images/CarreLinkGreenGhostOuest2.png", 833, 616, true, kGhost0 + 8},
    {"Data/Images/CarreLinkOuest2.png", 833, 616, true, kLink0 + 8},
    {"Data/Images/CarreLinkGreenGhostSud13.png", 833, 616, true, kGhost0 + 9},
    {"Data/Images/CarreLinkSud13.png", 833, 616, true, kLink0 + 9},
    {"Data/Images/CarreLinkGreenGhostEst2.png", 833, 616, true, kGhost0 + 10},
    {"Data/Images/CarreLinkEst2.png", 833, 616, true, kLink0 + 10},
    {"Data/Images/CarreLinkGreenGhostOuest2.png", 897, 616, true, kGhost0 + 11},
    {"Data/Images/CarreLinkOuest2.png", 897, 616, true, kLink0 + 11},
    {"Data/Images/CarreLinkGreenGhostSud13.png", 897, 616, true, kGhost0 + 12},
    {"Data/Images/CarreLinkSud13.png", 897, 616, true, kLink0 + 12},
    {"Data/Images/CarreLinkGreenGhostEst2.png", 897, 616, true, kGhost0 + 13},
    {"Data/Images/CarreLinkEst2.png", 897, 616, true, kLink0 + 13},
    {"Data/Images/GameTitleStacks.png", 371, 346, true, kTitle},
    {"Data/Images/HelpScreenLeftClickToContinue.png", 360, 688, true, kPrompt},
}};
// These checks tie the fixed indexes to the list. A row inserted or removed further up stops the
// build here, where otherwise the scripts would quietly light the wrong picture.
static_assert(std::string_view(kPictures[kSpaceHighlight].image) == "Data/Images/HelpStacksQ2HighlightSpace.png");
static_assert(std::string_view(kPictures[kKeyHighlight].image) == "Data/Images/HelpStacksQ2HighlightKey.png");
// Guards only the start of the marks; their order within the run is not checked and has to match
// the landings.
static_assert(std::string_view(kPictures[kSideMark0].image) == "Data/Images/CarreEst0.png");
static_assert(std::string_view(kPictures[GhostPicture(0)].image) == "Data/Images/CarreLinkGreenGhostOuest0.png");
// Together with the check of pair 0 this guards the pairing. Index 64 + 26 = 90 must hold the last
// ghost, so one pair too many or too few in between puts another picture there and the build
// fails.
static_assert(std::string_view(kPictures[GhostPicture(13)].image) == "Data/Images/CarreLinkGreenGhostEst2.png");

// Tile 2 starts upside down and tile 4 a quarter turned: the well
// demonstration turns them right on their way down.
inline constexpr HelpActions kSetUp = {
    help::SetAngle(Tile(2), 180.0f),
    help::SetAngle(Tile(4), 90.0f),
};

// The states are passed through once, from first to last. Done has no row in kIntroSteps, so the
// intro comes to rest there.
enum class IntroState {
    Start = 0,
    UpperPanelArriving = 1,
    DemosStarted = 2,
    PiecesAppear = 3,
    PiecesAppearing = 4,
    LowerPanelArriving = 5,
    CellsAppearing = 6,
    WellReady = 7,
    Done = 8,
};

// The numbers by which the intro names a demo when it starts one. The state given along with it
// must come from that demo's own enum. The intro has no number here, as no step starts it.
enum Machine : int { kSpaceDemo, kArrowDemo, kWellDemo };

// Off has no row in kSpaceSteps, so the demo stands still until the intro sets HandToKey. From
// then on the three other states form a ring that does not pass through Off again.
enum class SpaceDemoState { Off = 0, HandToKey = 1, Press = 2, HandBack = 3 };

// The pawn moves 65 pixels right under the right-hand key, back under the
// left-hand key, 91 pixels down under the middle key, fades out and comes
// back at its start.
enum class ArrowDemoState {
    // As in the other demos, Off has no row and is left only when the intro starts the machine;
    // PawnBack leads to HandToRight, which closes the ring.
    Off = 0,
    HandToRight = 1,
    PressRight = 2,
    HandToLeft = 3,
    PressLeft = 4,
    HandToDown = 5,
    PressDown = 6,
    HandAway = 7,
    PawnBack = 8,
};

// Tiles 1 to 5 land one after the other next to tile 0, which stands in its
// cell from the start.
enum class WellDemoState {
    // Tiles 1, 3 and 5 fall in one go. Tiles 2 and 4 stop at y 456, one cell height below their
    // start at 392, to turn: two quarter turns bring tile 2 upright from 180 degrees, and one does
    // so for tile 4 from 90. A tile's states must match the angle it gets in kSetUp and again in
    // TilesBack.
    Off = 0,
    Tile1In = 1,
    Tile1Falls = 2,
    Tile1Landed = 3,
    Tile2Falls = 4,
    Tile2Turns = 5,
    Tile2TurnsAgain = 6,
    Tile2FallsOn = 7,
    Tile2Landed = 8,
    Tile3Falls = 9,
    Tile3Landed = 10,
    Tile4Falls = 11,
    Tile4Turns = 12,
    Tile4FallsOn = 13,
    Tile4Landed = 14,
    Tile5Falls = 15,
    Tile5Landed = 16,
    LinksShow = 17,
    LinksGo = 18,
    TilesBack = 19,
};

// The first row waits for nothing, so both panels are set moving at once, the lower one with a
// delay of 80 ticks. The pieces then fade in as pairs with delays of 0, 20 and 40 ticks and a
// length of 20, so each pair starts as the one before it ends: pawns, keys, hands. Tile 0 follows
// the walls in the same way, and the well demo's first row waits for it, so it can be started
// while that fade is still to come.
inline constexpr HelpStep<IntroState> kIntroSteps[] = {
    {IntroState::Start,
     {},
     {help::MoveWithBounce(kUpperPanel, 0, 0, 0, 30, "Window"),
      help::MoveWithBounce(kLowerPanel, 0, 384, 80, 30, "Window")},
     IntroState::UpperPanelArriving},
    {IntroState::UpperPanelArriving,
     {kUpperPanel},
     {help::StartMachine(kSpaceDemo, SpaceDemoState::HandToKey),
      help::StartMachine(kArrowDemo, ArrowDemoState::HandToRight)},
     IntroState::DemosStarted},
    {IntroState::DemosStarted, {kUpperPanel}, {}, IntroState::PiecesAppear},
    {IntroState::PiecesAppear,
     {kUpperPanel},
     {help::FadeIn(EachOf(kPawn1, 2), 0, 20, 100, 0), help::FadeIn(EachOf(kSpaceBar, 2), 20, 20, 100, 0),
      help::FadeIn(EachOf(kHand1, 2), 40, 20, 100, 0)},
     IntroState::PiecesAppearing},
    {IntroState::PiecesAppearing, {kUpperPanel}, {}, IntroState::LowerPanelArriving},
    {IntroState::LowerPanelArriving,
     {kLowerPanel},
     {help::FadeInEach(EachOf(kCell0, 16), 0, 1, 20, 50, 0)},  // one tick apart, column by column
     IntroState::CellsAppearing},
    {IntroState::CellsAppearing,
     {kLastCell},
     {help::BlinkOutOfStep(EachOf(kCell0, 16), 50, 0), help::FadeIn(EachOf(kWall0, 12), 0, 20, 100, 0),
      help::FadeIn(Tile(0), 20, 20, 100, 0)},
     IntroState::WellReady},
    {IntroState::WellReady,
     {kLowerPanel},
     {help::Blink(kPrompt, 0, 50, 50), help::PopInWobble(kTitle, 60, 15, 0, "Shake"),
      help::StartMachine(kWellDemo, WellDemoState::Tile1In)},
     IntroState::Done},
};

// The pawn keeps its angle from round to round.
inline constexpr HelpStep<SpaceDemoState> kSpaceSteps[] = {
    {SpaceDemoState::HandToKey, {kHand1}, {help::MoveTo(kHand1, 288, 260, 50, 5)}, SpaceDemoState::Press},
    {SpaceDemoState::Press,
     {kHand1},
     {help::ShowPicture(kSpaceHighlight), help::QuarterTurnLeft(kPawn1, 15)},
     SpaceDemoState::HandBack},
    {SpaceDemoState::HandBack,
     {kPawn1},
     {help::HidePicture(kSpaceHighlight), help::MoveTo(kHand1, 333, 260, 0, 5)},
     SpaceDemoState::HandToKey},
};

// The keys' highlights lie 36 pixels apart, and the hand stops 17 pixels right of and 19 below the
// highlight of the key it presses: 701 for 684, 629 for 612, 665 for 648. Hand and pawn take
// turns, each step waiting for the one that moved last. HandAway moves both, so PawnBack waits for
// both; there the pawn is put back at its start while faded out, so the jump is not seen.
inline constexpr HelpStep<ArrowDemoState> kArrowSteps[] = {
    {ArrowDemoState::HandToRight,
     {kHand2, kPawn2},
     {help::MoveTo(kHand2, 701, 269, 50, 5)},
     ArrowDemoState::PressRight},
    {ArrowDemoState::PressRight,
     {kHand2},
     {help::PlacePicture(kKeyHighlight, 684, 250), help::MoveTo(kPawn2, 801, 175, 0, 5)},
     ArrowDemoState::HandToLeft},
    {ArrowDemoState::HandToLeft,
     {kPawn2},
     {help::HidePicture(kKeyHighlight), help::MoveTo(kHand2, 629, 269, 30, 5)},
     ArrowDemoState::PressLeft},
    {ArrowDemoState::PressLeft,
     {kHand2},
     {help::PlacePicture(kKeyHighlight, 612, 250), help::MoveTo(kPawn2, 736, 175, 0, 5)},
     ArrowDemoState::HandToDown},
    {ArrowDemoState::HandToDown,
     {kPawn2},
     {help::HidePicture(kKeyHighlight), help::MoveTo(kHand2, 665, 269, 30, 5)},
     ArrowDemoState::PressDown},
    {ArrowDemoState::PressDown,
     {kHand2},
     {help::PlacePicture(kKeyHighlight, 648, 250), help::MoveTo(kPawn2, 736, 266, 0, 5)},
     ArrowDemoState::HandAway},
    {ArrowDemoState::HandAway,
     {kPawn2},
     {help::HidePicture(kKeyHighlight), help::MoveTo(kHand2, 665, 306, 30, 5), help::FadeOut(kPawn2, 30, 10)},
     ArrowDemoState::PawnBack},
    {ArrowDemoState::PawnBack,
     {kHand2, kPawn2},
     {help::SetPosition(kPawn2, 736, 175), help::FadeIn(kPawn2, 20, 20, 100, 0)},
     ArrowDemoState::HandToRight},
};

// Each landing step also fades in the next tile, whose fall waits for that fade. After the last
// landing the links fade in while the ghosts fade out. LinksGo hides marks and ghosts for the next
// round and shrinks all six tiles at once, so waiting for tile 1 covers the rest. TilesBack must
// undo all of this: places, scale and angles. There the angle of 0 for all tiles comes before the
// 180 and 90 degrees of tiles 2 and 4, or it would wipe them out.
inline constexpr HelpStep<WellDemoState> kWellSteps[] = {
    {WellDemoState::Tile1In, {Tile(0)}, {help::FadeIn(Tile(1), 0, 20, 100, 0)}, WellDemoState::Tile1Falls},
    {WellDemoState::Tile1Falls, {Tile(1)}, {help::MoveTo(Tile(1), 705, 616, 0, 5)}, WellDemoState::Tile1Landed},
    {WellDemoState::Tile1Landed,
     {Tile(1)},
     {help::ShowPicture(EachOf(SideMark(0), 2)), help::ShowPicture(GhostPicture(0)),
      help::FadeIn(Tile(2), 20, 20, 100, 0)},
     WellDemoState::Tile2Falls},
    {WellDemoState::Tile2Falls, {Tile(2)}, {help::MoveTo(Tile(2), 705, 456, 0, 5)}, WellDemoState::Tile2Turns},
    {WellDemoState::Tile2Turns, {Tile(2)}, {help::QuarterTurnLeft(Tile(2), 15)}, WellDemoState::Tile2TurnsAgain},
    {WellDemoState::Tile2TurnsAgain, {Tile(2)}, {help::QuarterTurnLeft(Tile(2), 15)}, WellDemoState::Tile2FallsOn},
    {WellDemoState::Tile2FallsOn, {Tile(2)}, {help::MoveTo(Tile(2), 705, 552, 0, 5)}, WellDemoState::Tile2Landed},
    {WellDemoState::Tile2Landed,
     {Tile(2)},
     {help::ShowPicture(EachOf(SideMark(2), 2)), help::ShowPicture(HelpGroupRange(GhostPicture(1), GhostPicture(2)), 2),
      help::FadeIn(Tile(3), 20, 20, 100, 0)},
     WellDemoState::Tile3Falls},
    {WellDemoState::Tile3Falls, {Tile(3)}, {help::MoveTo(Tile(3), 769, 552, 0, 5)}, WellDemoState::Tile3Landed},
    {WellDemoState::Tile3Landed,
     {Tile(3)},
     {help::ShowPicture(EachOf(SideMark(4), 4)), help::ShowPicture(HelpGroupRange(GhostPicture(3), GhostPicture(6)), 2),
      help::FadeIn(Tile(4), 20, 20, 100, 0)},
     WellDemoState::Tile4Falls},
    {WellDemoState::Tile4Falls, {Tile(4)}, {help::MoveTo(Tile(4), 833, 456, 0, 5)}, WellDemoState::Tile4Turns},
    {WellDemoState::Tile4Turns, {Tile(4)}, {help::QuarterTurnLeft(Tile(4), 15)}, WellDemoState::Tile4FallsOn},
    {WellDemoState::Tile4FallsOn, {Tile(4)}, {help::MoveTo(Tile(4), 833, 616, 0, 5)}, WellDemoState::Tile4Landed},
    {WellDemoState::Tile4Landed,
     {Tile(4)},
     {help::ShowPicture(EachOf(SideMark(8), 3)), help::ShowPicture(HelpGroupRange(GhostPicture(7), GhostPicture(9)), 2),
      help::FadeIn(Tile(5), 20, 20, 100, 0)},
     WellDemoState::Tile5Falls},
    {WellDemoState::Tile5Falls, {Tile(5)}, {help::MoveTo(Tile(5), 897, 616, 0, 5)}, WellDemoState::Tile5Landed},
    {WellDemoState::Tile5Landed,
     {Tile(5)},
     {help::ShowPicture(EachOf(SideMark(11), 7)),
      help::ShowPicture(HelpGroupRange(GhostPicture(10), GhostPicture(13)), 2),
      help::FadeIn(EachOf(kLink0, 14), 5, 20, 100, 0), help::FadeOut(EachOf(kGhost0, 14), 5, 20)},
     WellDemoState::LinksShow},
    {WellDemoState::LinksShow, {kLastLink}, {help::FadeOut(EachOf(kLink0, 14), 50, 5)}, WellDemoState::LinksGo},
    {WellDemoState::LinksGo,
     {kLastLink},
     {help::HidePicture(EachOf(kSideMark0, kSideMarkCount)),
      help::HidePicture(HelpGroupRange(GhostPicture(0), GhostPicture(13)), 2),
      help::ShrinkAndVanish(EachOf(kTile0, 6), 0, 15)},
     WellDemoState::TilesBack},
    {WellDemoState::TilesBack,
     {Tile(1)},
     {help::SetPosition(Tile(0), kTileTargets[0].x, kTileTargets[0].y),
      help::SetPosition(Tile(1), kTileTargets[1].x, kTileStartY),
      help::SetPosition(Tile(2), kTileTargets[2].x, kTileStartY),
      help::SetPosition(Tile(3), kTileTargets[3].x, kTileStartY),
      help::SetPosition(Tile(4), kTileTargets[4].x, kTileStartY),
      help::SetPosition(Tile(5), kTileTargets[5].x, kTileStartY), help::SetScale(EachOf(kTile0, 6), 1.0f, 1.0f),
      help::SetAngle(EachOf(kTile0, 6), 0.0f), help::SetAngle(Tile(2), 180.0f), help::SetAngle(Tile(4), 90.0f),
      help::FadeIn(Tile(0), 50, 20, 100, 0)},
     WellDemoState::Tile1In},
};

}  // namespace stacks_help
