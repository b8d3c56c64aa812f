#pragma once

#include <vector>

#include "engine/widgets/hit_rect.h"

class Game;

// A place worth clicking on the screen the player sees now: a button, a
// pop-up word, a key of the on-screen keyboard, a board.
struct SoakSpot {
    HitRect rect;
    // Ends the process (the menu's Quit, the pop-up's "ExitToDesktop"): the
    // soak takes it rarely, so that most of the run is play.
    bool endsProcess = false;
    // How often it is drawn beside the others: the buttons that lead on to
    // another screen more often than a key of the keyboard, a board more
    // often than the button that leaves it.
    int weight = 1;
};

// The spots of whatever takes the clicks now: the player choice, the pop-up,
// the score screen, or the current screen and its page.
std::vector<SoakSpot> SpotsOf(const Game& game);
