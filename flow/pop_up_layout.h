#pragma once

// Where the pop-up menu and its volume panel put their pictures. Every x is
// relative to the pop-up's centre x (the board's centre under a game, the
// screen's centre over the menu); the y values are the screen's own.

#include <array>
#include <string_view>

#include "engine/command_words.h"
#include "engine/geometry.h"
#include "engine/widgets/hit_rect.h"

// A rectangle, an x offset or a position given relative to the centre x.
struct RelativeRect {
    int left;
    int top;
    int right;
    int bottom;
    constexpr HitRect At(int centreX) const { return {centreX + left, top, centreX + right, bottom}; }
};

constexpr Point AtCentre(Point relative, int centreX) {
    return {centreX + relative.x, relative.y};
}

struct PopUpItem {
    // The command word the item gives.
    std::string_view word;
    std::string_view image;
    std::string_view highlight;
    Point position;
    Point highlightPosition;
    RelativeRect rect;
};

// In the order the pointer is tested against them.
inline constexpr std::array<PopUpItem, 6> kPopUpItems = {{
    {command::kExitToDesktop,
     "Data/Images/PopUp_ExitToDesktop.png",
     "Data/Images/PopUp_L_ExitToDesktop.png",
     {-116, 518},
     {-147, 513},
     {-116, 518, 117, 550}},
    {command::kExitToMainMenu,
     "Data/Images/PopUp_ExitToMainMenu.png",
     "Data/Images/PopUp_L_ExitToMainMenu.png",
     {-138, 460},
     {-173, 456},
     {-138, 460, 138, 487}},
    {command::kRestartLevel,
     "Data/Images/PopUp_RestartLevel.png",
     "Data/Images/PopUp_L_RestartLevel.png",
     {-101, 400},
     {-127, 396},
     {-101, 400, 101, 428}},
    {command::kOptions,
     "Data/Images/PopUp_Options.png",
     "Data/Images/PopUp_L_Options.png",
     {-57, 337},
     {-72, 332},
     {-57, 337, 56, 369}},
    {command::kResumeGame,
     "Data/Images/PopUp_ResumeGame.png",
     "Data/Images/PopUp_L_ResumeGame.png",
     {-96, 279},
     {-120, 275},
     {-96, 279, 95, 307}},
    {command::kHelp,
     "Data/Images/PopUp_Help.png",
     "Data/Images/PopUp_L_Help.png",
     {-34, 217},
     {-45, 212},
     {-34, 217, 34, 245}},
}};
inline constexpr std::size_t kExitToDesktopItem = 0;
inline constexpr std::size_t kHelpItem = 5;

inline constexpr std::string_view kPopUpBackground = "Data/Images/PopUp_Fond.png";
inline constexpr Point kPopUpBackgroundPosition = {-170, 173};
// The background slides in from above the screen.
inline constexpr int kPopUpBackgroundStartY = -422;
inline constexpr int kPopUpSlideSpeed = 30;

inline constexpr std::string_view kPopUpOkImage = "Data/Images/ButtonOK.png";
inline constexpr std::string_view kPopUpOkHighlight = "Data/Images/ButtonOKPopUp.png";
inline constexpr Point kPopUpOkPosition = {-46, 526};
inline constexpr Point kPopUpOkHighlightPosition = {-49, 523};
inline constexpr RelativeRect kPopUpOkRect = {-46, 526, 45, 572};

inline constexpr std::string_view kEffectsLabelImage = "Data/Images/SoundFXVolume.png";
inline constexpr Point kEffectsLabelPosition = {-140, 194};
inline constexpr std::string_view kMusicLabelImage = "Data/Images/MusicVolume.png";
inline constexpr Point kMusicLabelPosition = {26, 194};

inline constexpr std::string_view kVolumeRailImage = "Data/Images/VolumeRail.png";
inline constexpr Point kEffectsRailPosition = {-86, 251};
inline constexpr Point kMusicRailPosition = {66, 251};

// A cursor's top-left is at (its x, kCursorTopAtOffset0 + k) for offset k,
// and it takes presses over its 56 by 37 picture.
inline constexpr std::string_view kVolumeCursorImage = "Data/Images/VolumeCursor.png";
inline constexpr int kCursorTopAtOffset0 = 173;
inline constexpr int kEffectsCursorX = -102;
inline constexpr int kMusicCursorX = 51;
inline constexpr Size kCursorHitSize = {56, 37};

// Opacity steps, in alpha bytes, of the pop-up's own fades.
inline constexpr int kItemFadeInStep = 20;
inline constexpr int kItemCloseStep = 50;
inline constexpr int kOptionsStep = 25;
// Ticks of the panel's fade-in and of the background's fade-out.
inline constexpr int kOptionsFadeInTicks = 20;
inline constexpr int kBackgroundFadeOutTicks = 20;
