#pragma once

// Where the score screen puts its pictures.

#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "engine/widgets/hover_button.h"
#include "flow/score_type.h"

inline constexpr std::string_view kScoreBackground = "Data/Images/FondEllipse.png";
inline constexpr std::string_view kScoreFrame = "Data/Images/CadreJeuPuzzle.png";
inline constexpr Point kScoreFramePosition = {134, 47};
inline constexpr std::string_view kScoreChartImage = "Data/Images/FondScore.png";
inline constexpr Point kScoreChartPosition = {169, 132};
// The panel and the logo start this much higher and slide in.
inline constexpr int kScoreSlideHeight = 722;
inline constexpr int kScoreSlideSpeed = 30;

inline constexpr ButtonLayout kScoreOkButton = {
    "Data/Images/ButtonOK.png", "Data/Images/ButtonOKPopUp.png", {467, 651}, {462, 646}, {462, 646, 553, 692}};
inline constexpr ButtonLayout kResetButton = {
    "Data/Images/ResetGame.png", "Data/Images/ResetGamePopUp.png", {769, 627}, {767, 625}, {769, 627, 877, 695}};
inline constexpr ButtonLayout kYesButton = {
    "Data/Images/Yes.png", "Data/Images/YesPopUp.png", {169, 652}, {167, 650}, {169, 652, 301, 698}};
inline constexpr ButtonLayout kNoButton = {
    "Data/Images/No.png", "Data/Images/NoPopUp.png", {775, 652}, {773, 650}, {775, 652, 866, 698}};
inline constexpr std::string_view kAboutToReset = "Data/Images/AboutToReset.png";
inline constexpr Point kAboutToResetPosition = {305, 547};
inline constexpr int kScoreButtonFadeStep = 50;

// The curves' points zoom in one after the other: the small dots, then the
// last point larger; the titles zoom in after them and the values appear.
// Points and titles then pulse, the values' frames more slowly.
inline constexpr int kDotZoomTicks = 10;
inline constexpr float kDotZoomScale = 2.0f;
inline constexpr int kLastPointZoomTicks = 20;
inline constexpr float kLastPointZoomScale = 10.0f;
inline constexpr int kTitleZoomTicks = 20;
inline constexpr float kTitleZoomScale = 5.0f;
inline constexpr int kPointPulsePeriod = 50;
inline constexpr int kFramePulsePeriod = 100;
inline constexpr float kSlowPulseAmplitude = 0.2f;
inline constexpr int kAppearTicks = 20;
// The player's title and value wait this much longer than the last point.
inline constexpr int kPlayerTitleLag = 20;

// The announcement of a timed game opened: the text, the titles and the
// chrono zoom in one after the other and stay; the chrono throbs before it
// fades too.
inline constexpr int kUnlockTextDelay = 20;
inline constexpr int kUnlockTitlesDelay = 40;
inline constexpr int kUnlockChronoDelay = 60;
inline constexpr int kUnlockTextStayTicks = 180;
inline constexpr int kUnlockTitlesStayTicks = 160;
inline constexpr int kUnlockFadeTicks = 50;
inline constexpr int kUnlockChronoThrobTicks = 140;
inline constexpr int kUnlockChronoThrobBeats = 5;

inline constexpr std::string_view kGameFinishedImage = "Data/Images/GameFinished.png";
inline constexpr Point kGameFinishedPosition = {274, 527};
inline constexpr int kVerdictY = 562;
// The step image of the level line is drawn smaller than the words.
inline constexpr float kLevelStepScale = 0.67f;
// The name and the values are drawn at half size.
inline constexpr float kScoreTextScale = 0.5f;
inline constexpr int kPlayerValueColour = 3;
inline constexpr int kBestValueColour = 1;
inline constexpr int kEndlessScoreColour = 3;

struct PlacedImage {
    std::string_view image;
    Point position;
};

// The game's logo and title(s) in the top left corner, by score type.
struct ScoreLogo {
    PlacedImage logo;
    PlacedImage title;
    // Only the timed games have a second title; empty otherwise.
    PlacedImage timedTitle;
};

inline constexpr std::array<ScoreLogo, 5> kScoreLogos = {{
    {{"Data/Images/GameLogo_Puzzle3D.png", {11, 9}}, {"Data/Images/GameTitlePuzzle.png", {204, 85}}, {}},
    {{"Data/Images/GameLogo_Stacks3D.png", {41, 9}}, {"Data/Images/GameTitleStacks.png", {164, 97}}, {}},
    {{"Data/Images/GameLogo_Monsters3D.png", {21, 9}}, {"Data/Images/GameTitleMonsters.png", {214, 77}}, {}},
    {{"Data/Images/GameLogo_Puzzle3D.png", {11, 9}},
     {"Data/Images/GameTitlePuzzle.png", {204, 85}},
     {"Data/Images/GameTitleTimeChallenge.png", {224, 130}}},
    {{"Data/Images/GameLogo_Monsters3D.png", {21, 9}},
     {"Data/Images/GameTitleMonsters.png", {214, 77}},
     {"Data/Images/GameTitleTimeChallenge.png", {285, 134}}},
}};

// The 16th level won of Puzzle or Monsters opens its timed game.
inline constexpr int kUnlockingLevelCount = 16;
inline constexpr PlacedImage kUnlockText = {"Data/Images/UnlockNewGame.png", {283, 62}};
inline constexpr PlacedImage kUnlockChrono = {"Data/Images/GameLogo_Chrono3D.png", {451, 421}};
inline constexpr std::array<PlacedImage, 2> kUnlockPuzzleTitles = {{
    {"Data/Images/GameTitlePuzzle.png", {373, 314}},
    {"Data/Images/GameTitleTimeChallenge.png", {393, 359}},
}};
inline constexpr std::array<PlacedImage, 2> kUnlockMonstersTitles = {{
    {"Data/Images/GameTitleMonsters.png", {347, 314}},
    {"Data/Images/GameTitleTimeChallenge.png", {418, 371}},
}};
