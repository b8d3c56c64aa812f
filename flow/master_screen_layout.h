#pragma once

// Where the main menu puts its pictures and what it calls them.

#include <array>
#include <string_view>

#include "engine/command_words.h"
#include "engine/geometry.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/hover_button.h"
#include "player/player.h"

// The pages of the main menu: the main page and one page per game.
enum class MenuPage {
    Main = 0,
    Stacks = 3,
    Monsters = 4,
    Puzzle = 5,
    TimedMonsters = 6,
    TimedPuzzle = 7,
};

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
inline constexpr int kScreenCentreX = 512;
inline constexpr int kScreenCentreY = 384;

inline constexpr int kDecorationCount = 30;
inline constexpr float kDecorationScale = 0.25f;

// The eight letters of the title. The flat, relief and shadow letters stand
// on point A (the shadow 5 pixels down and right), the back letters on B; the
// letters drop and hop in the order d, three ticks apart.
struct TitleLetter {
    Point a;
    Point b;
    int dropOrder;
};
inline constexpr int kTitleLetterCount = 8;
inline constexpr std::array<TitleLetter, kTitleLetterCount> kTitleLetters = {{
    {{312, 89}, {307, 82}, 1},
    {{209, 41}, {205, 35}, 0},
    {{378, 21}, {374, 14}, 2},
    {{431, 65}, {425, 58}, 3},
    {{508, 38}, {502, 31}, 4},
    {{613, 69}, {606, 62}, 6},
    {{568, 96}, {561, 89}, 5},
    {{729, 77}, {724, 70}, 7},
}};
inline constexpr int kShadowOffset = 5;
// With the intro the flat and back letters wait above the screen.
inline constexpr int kTitleDropStartY = -200;
// The back letter whose landing ends the title drop.
inline constexpr int kLastLandingLetter = 4;

// The nine colour steps of four levels each: the colour's word in image
// names, the width of its level-name image and its code in comment images.
struct ColourStep {
    std::string_view name;
    int levelNameWidth;
    std::string_view code;
};
inline constexpr int kColourStepCount = 9;
inline constexpr std::array<ColourStep, kColourStepCount> kColourSteps = {{
    {"InfraRed", 476, "IR"},
    {"Red", 314, "R"},
    {"Orange", 405, "O"},
    {"Yellow", 397, "J"},
    {"Green", 375, "VE"},
    {"Blue", 332, "B"},
    {"Indigo", 383, "I"},
    {"Violet", 383, "VI"},
    {"UltraViolet", 547, "UV"},
}};
inline constexpr int kLevelsPerColourStep = 4;
// Endless play (level 36) shows the last colour step with the infinite step number.
inline constexpr int kEndlessStepNumber = 5;
inline constexpr int kStepNumberCount = 5;

inline constexpr Point kLevelBarPosition = {148, 341};
inline constexpr Point kFirstColourBox = {153, 346};
inline constexpr int kColourBoxSpacing = 80;
inline constexpr int kLevelNameY = 510;
inline constexpr Point kStepNumberOffset = {203, 57};
inline constexpr Point kLevelCursorRest = {132, 411};
// The cursor's target: x = base + spacing * colour step + step width * step number.
inline constexpr int kLevelCursorBaseX = 126;
inline constexpr int kLevelCursorStepWidth = 16;
inline constexpr int kCommentY = 615;
inline constexpr Point kLoadingPosition = {350, 363};

// The menus' buttons; each highlight sits a few pixels up and left of its button.
inline constexpr ButtonLayout kScoreButton = {
    "Data/Images/ButtonScore.png", "Data/Images/ButtonScorePopUp.png", {394, 700}, {392, 693}, {394, 700, 631, 737}};
inline constexpr ButtonLayout kOptionsButton = {
    "Data/Images/ButtonOptions.png", "Data/Images/ButtonOptionsPopUp.png", {20, 700}, {17, 697}, {20, 700, 288, 741}};
inline constexpr ButtonLayout kQuitButton = {
    "Data/Images/ButtonQuit.png", "Data/Images/ButtonQuitPopUp.png", {795, 700}, {792, 697}, {795, 700, 944, 748}};
inline constexpr ButtonLayout kPlayButton = {
    "Data/Images/ButtonPlay.png", "Data/Images/ButtonPlayPopUp.png", {784, 700}, {779, 695}, {784, 700, 954, 748}};
inline constexpr ButtonLayout kMenuButton = {
    "Data/Images/ButtonMenu.png", "Data/Images/ButtonMenuPopUp.png", {62, 700}, {57, 695}, {62, 700, 246, 748}};

// The five game buttons of the main page, in the order of GameButton. Each
// has a plain and a relief logo at the same place, and the game titles that
// belong to it (the timed games have two: the game and "TimeChallenge").
enum GameButton { kStacksButton = 0, kMonstersButton, kPuzzleButton, kTimedMonstersButton, kTimedPuzzleButton };
inline constexpr int kGameButtonCount = 5;
struct GameButtonLayout {
    std::string_view plain;
    std::string_view relief;
    Point position;
    HitRect rect;
    MenuPage page;
};
inline constexpr std::array<GameButtonLayout, kGameButtonCount> kGameButtons = {{
    {"Data/Images/GameLogo_Stacks.png",
     "Data/Images/GameLogo_Stacks3D.png",
     {407, 266},
     {427, 286, 635, 532},
     MenuPage::Stacks},
    {"Data/Images/GameLogo_Monsters.png",
     "Data/Images/GameLogo_Monsters3D.png",
     {76, 228},
     {76, 228, 307, 387},
     MenuPage::Monsters},
    {"Data/Images/GameLogo_Puzzle.png",
     "Data/Images/GameLogo_Puzzle3D.png",
     {713, 215},
     {713, 215, 950, 400},
     MenuPage::Puzzle},
    {"Data/Images/GameLogo_Monsters.png",
     "Data/Images/GameLogo_Monsters3D.png",
     {716, 443},
     {716, 443, 947, 602},
     MenuPage::TimedMonsters},
    {"Data/Images/GameLogo_Puzzle.png",
     "Data/Images/GameLogo_Puzzle3D.png",
     {73, 430},
     {73, 430, 310, 615},
     MenuPage::TimedPuzzle},
}};

// The stopwatch badges of the two timed games: timed Monsters first.
inline constexpr int kBadgeCount = 2;
inline constexpr std::string_view kBadgeImage = "Data/Images/GameLogo_Chrono.png";
inline constexpr std::string_view kBadgeReliefImage = "Data/Images/GameLogo_Chrono3D.png";
inline constexpr std::array<Point, kBadgeCount> kBadgePositions = {{{653, 510}, {235, 505}}};

// The game titles 0..6: Stacks, Monsters, Puzzle, then timed Monsters (3, 4)
// and timed Puzzle (5, 6), each timed game's second title "TimeChallenge".
inline constexpr int kGameTitleCount = 7;
struct GameTitleLayout {
    std::string_view image;
    Point position;
};
inline constexpr std::array<GameTitleLayout, kGameTitleCount> kGameTitles = {{
    {"Data/Images/GameTitleStacks.png", {375, 472}},
    {"Data/Images/GameTitleMonsters.png", {29, 352}},
    {"Data/Images/GameTitlePuzzle.png", {694, 368}},
    {"Data/Images/GameTitleMonsters.png", {669, 567}},
    {"Data/Images/GameTitleTimeChallenge.png", {740, 624}},
    {"Data/Images/GameTitlePuzzle.png", {54, 583}},
    {"Data/Images/GameTitleTimeChallenge.png", {74, 628}},
}};

// Shown over a timed game's button while it is locked: timed Monsters first.
struct LockedLayout {
    std::string_view image;
    Point position;
};
inline constexpr std::array<LockedLayout, kBadgeCount> kLockedImages = {{
    {"Data/Images/LockedMonsters.png", {651, 441}},
    {"Data/Images/LockedPuzzle.png", {73, 431}},
}};
// A timed game opens once its base game's level index is above this.
inline constexpr int kTimedUnlockLevel = 15;

// The welcome line: each picture's x and its resting y (it waits at the
// bottom edge while the intro runs).
inline constexpr int kWelcomeLineStartY = 768;
inline constexpr Point kWelcomePosition = {424, 626};
inline constexpr int kNameY = 664;
inline constexpr Point kIfNotYouPosition = {388, 698};
inline constexpr Point kClickHerePosition = {379, 721};
inline constexpr HitRect kClickHereRect = {379, 721, 645, 766};
inline constexpr Point kClickHereHoverPosition = {353, 717};
inline constexpr float kClickHereHoverScale = 1.2f;

// The maker's logo, then the distributor's.
inline constexpr std::array<std::string_view, 2> kIntroLogos = {
    "Data/Images/LogoDunmarrow.png",
    "Data/Images/LogoDistri.png",
};

// Codes of what the pointer is on.
enum HoverCode {
    kHoverNone = 0,
    kHoverStacks = 1,
    kHoverMonsters = 2,
    kHoverPuzzle = 3,
    kHoverTimedMonsters = 4,
    kHoverTimedPuzzle = 5,
    kHoverOptions = 6,
    kHoverQuit = 7,
    kHoverPlay = 8,
    kHoverMenu = 9,
    kHoverClickHere = 10,
    kHoverScore = 11,
};

// How many ticks apart the title hops on an interactive page.
inline constexpr int kTitleHopPeriod = 200;
// Hover cross-fades: game buttons in percent, the other buttons in alpha bytes.
inline constexpr int kGameButtonFadeStep = 10;
inline constexpr int kButtonFadeStep = 50;

// The fade passes between the pages move opacities by this much per tick.
inline constexpr int kPageFadeStep = 10;

// The falling decorations of the game pages fade in to their opacity by a
// step a tick, fall, and come back in from above past the bottom edge.
inline constexpr int kMenuDecorationOpacity = 50;
inline constexpr int kMenuDecorationFadeStep = 10;
inline constexpr int kMenuDecorationFall = 3;
inline constexpr int kMenuDecorationMargin = 25;
inline constexpr int kMenuDecorationRestartY = -210;

// The intro's logos fade in, stay and fade out.
inline constexpr int kIntroLogoFadeInTicks = 50;
inline constexpr int kIntroLogoStayTicks = 100;
inline constexpr int kIntroLogoFadeOutTicks = 20;

// The title's letters drop, and later hop, this many ticks apart in their
// drop order (after a first wait when the page is built), each in the same
// ticks; the relief letters hop higher than their shadows. Without the intro
// they fade in instead, the back letters after the flat ones.
inline constexpr int kTitleLetterGap = 3;
inline constexpr int kTitleFirstDelay = 10;
inline constexpr int kTitleLetterTicks = 20;
inline constexpr int kTitleHopHeight = 50;
inline constexpr int kTitleShadowHopHeight = 10;
inline constexpr int kTitleFadeTicks = 10;

// The welcome lines rise one after the other, this many ticks apart.
inline constexpr int kWelcomeRiseSpeed = 20;
inline constexpr int kWelcomeLineGap = 10;

// Pictures of a page fade in over this many ticks; the options and quit
// buttons of the main page faster.
inline constexpr int kMenuFadeInTicks = 20;
inline constexpr int kCornerButtonFadeInTicks = 10;

// The game buttons pop in with a wobble, one after the other.
inline constexpr int kPopInTicks = 20;
inline constexpr int kStacksPopInTicks = 30;
inline constexpr int kPopInWobblePeriod = 5;
inline constexpr int kMonstersPopInDelay = 0;
inline constexpr int kPuzzlePopInDelay = 7;
inline constexpr int kTimedMonstersPopInDelay = 14;
inline constexpr int kTimedPuzzlePopInDelay = 21;
inline constexpr int kStacksPopInDelay = 35;
// The timed games' badges and titles pulse, each game at its own period.
inline constexpr int kTimedMonstersPulsePeriod = 90;
inline constexpr int kTimedPuzzlePulsePeriod = 100;
inline constexpr float kPulseAmplitude = 0.2f;

// A game page: the colour boxes fade in one after the other, the level
// cursor pops in and slides to the level, faster for a later colour step,
// then the step number zooms in and pulses and the comment fades in.
inline constexpr int kColourBoxFirstDelay = 20;
inline constexpr int kColourBoxGap = 5;
inline constexpr int kCursorBaseSpeed = 5;
inline constexpr int kCursorSpeedPerColourStep = 2;
inline constexpr int kStepZoomTicks = 20;
inline constexpr float kStepZoomStartScale = 50.0f;
inline constexpr int kStepZoomDelay = 20;
inline constexpr int kStepPulsePeriod = 50;
inline constexpr int kCommentFadeDelay = 40;

// The sounds the menu loads itself; "Clic", "MouseOver" and "Window" belong
// to the hub.
struct MenuSound {
    std::string_view file;
    std::string_view name;
    int channel;
};
inline constexpr std::array<MenuSound, 6> kMenuSounds = {{
    {"Data/Sounds/Chime.wav", "Chime", 2},
    {"Data/Sounds/Shake.wav", "Shake", 4},
    {"Data/Sounds/Gamme.wav", "Gamme", 0},
    {"Data/Sounds/Bom.wav", "Bom", 0},
    {"Data/Sounds/PreBom.wav", "PreBom", 0},
    {"Data/Sounds/Ting.wav", "Ting", 2},
}};

// A move of one group into the layout of a game page.
struct PageMove {
    Point target;
    int speed;
};

// Each game page: its mode, its command words, its word in comment images,
// and how its own logo, badge and titles come into the page layout (a badge
// or second title of -1: the page has none).
struct GamePageLayout {
    MenuPage page;
    PlayerMode mode;
    std::string_view playWord;
    std::string_view scoreWord;
    std::string_view commentWord;
    GameButton button;
    PageMove logo;
    int badge;
    PageMove badgeMove;
    int title;
    PageMove titleMove;
    int secondTitle;
    PageMove secondTitleMove;
};
inline constexpr std::array<GamePageLayout, 5> kGamePages = {{
    {MenuPage::Stacks,
     PlayerMode::Stacks,
     command::kPlayStacks,
     command::kScoreStacks,
     "Stacks",
     kStacksButton,
     {{46, 130}, 20},
     -1,
     {},
     0,
     {{231, 286}, 15},
     -1,
     {}},
    {MenuPage::Monsters,
     PlayerMode::Monsters,
     command::kPlayMonsters,
     command::kScoreMonsters,
     "Monsters",
     kMonstersButton,
     {{36, 208}, 5},
     -1,
     {},
     1,
     {{236, 280}, 15},
     -1,
     {}},
    {MenuPage::Puzzle,
     PlayerMode::Puzzle,
     command::kPlayPuzzle,
     command::kScorePuzzle,
     "Puzzle",
     kPuzzleButton,
     {{36, 188}, 40},
     -1,
     {},
     2,
     {{236, 292}, 15},
     -1,
     {}},
    {MenuPage::TimedMonsters,
     PlayerMode::TimedMonsters,
     command::kPlayTimedMonsters,
     command::kScoreTimedMonsters,
     "TimeChallenge",
     kTimedMonstersButton,
     {{36, 208}, 40},
     0,
     {{820, 233}, 20},
     3,
     {{236, 280}, 15},
     4,
     {{307, 332}, 15}},
    {MenuPage::TimedPuzzle,
     PlayerMode::TimedPuzzle,
     command::kPlayTimedPuzzle,
     command::kScoreTimedPuzzle,
     "TimeChallenge",
     kTimedPuzzleButton,
     {{36, 188}, 20},
     1,
     {{820, 233}, 40},
     5,
     {{236, 287}, 15},
     6,
     {{256, 332}, 15}},
}};

// The page of a game; null for the main page.
constexpr const GamePageLayout* FindGamePage(MenuPage page) {
    for (const GamePageLayout& layout : kGamePages) {
        if (layout.page == page) {
            return &layout;
        }
    }
    return nullptr;
}

// The timed game's button, its badge, its two titles and the base game whose
// level opens it; timed Monsters first, as the badges.
struct TimedGame {
    GameButton button;
    int badge;
    int title;
    int secondTitle;
    PlayerMode baseMode;
    HoverCode hover;
};
inline constexpr std::array<TimedGame, kBadgeCount> kTimedGames = {{
    {kTimedMonstersButton, 0, 3, 4, PlayerMode::Monsters, kHoverTimedMonsters},
    {kTimedPuzzleButton, 1, 5, 6, PlayerMode::Puzzle, kHoverTimedPuzzle},
}};

// The untimed game buttons with the title each one shows on hover.
struct BaseGame {
    GameButton button;
    int title;
    HoverCode hover;
};
inline constexpr std::array<BaseGame, 3> kBaseGames = {{
    {kStacksButton, 0, kHoverStacks},
    {kMonstersButton, 1, kHoverMonsters},
    {kPuzzleButton, 2, kHoverPuzzle},
}};
