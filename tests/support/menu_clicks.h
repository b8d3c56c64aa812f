#pragma once

// What the headless level runs do on the main menu: click like a player and
// wait until the menu takes clicks.

#include "engine/geometry.h"
#include "flow/game.h"
#include "flow/master_screen.h"

// The Play button of every game page.
inline constexpr Point kMenuPlayAt{860, 720};
// The main page's game buttons.
inline constexpr Point kPuzzleGameAt{830, 300};
inline constexpr Point kTimedPuzzleGameAt{190, 520};
inline constexpr Point kMonstersGameAt{190, 300};
inline constexpr Point kTimedMonstersGameAt{830, 520};

inline void ClickMenu(Game& game, Point at) {
    game.OnMouseMove(0, at.x, at.y);
    game.OnLButtonUp(0, at.x, at.y);
}

// The menu is up, nothing lies over it, and it takes clicks.
inline bool MenuTakesClicks(const Game& game) {
    const auto* menu = dynamic_cast<const MasterScreen*>(game.GetCurrentScreen());
    return menu != nullptr && menu->GetState() == MasterScreen::MenuState::Interactive &&
           game.GetPlayerChoice() == nullptr && game.GetScoreScreen() == nullptr;
}

// Ticks until the menu takes clicks; false when it never does.
inline bool WaitForMenu(Game& game) {
    for (int i = 0; i < 3000; ++i) {
        if (MenuTakesClicks(game)) return true;
        game.Update();
    }
    return false;
}
