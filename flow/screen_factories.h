#pragma once

// How the hub makes each kind of screen and overlay. The hub is the only
// place where screens are created; it asks this table, so that each screen
// can be connected as it is written and tests can put stand-ins in its place.
// An empty entry means that kind does not exist yet: the hub then leaves that
// screen out (a Play word of a mode without a game screen is dropped before
// the menu is deleted).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level_records.h"
#include "flow/roster_text.h"
#include "flow/score_type.h"

class Player;
class PlayerChoiceOverlay;
class ScoreOverlay;
class Screen;

struct ScreenFactories {
    // The main menu for the current player (none while the roster is empty)
    // on a page, with or without the logo intro.
    std::function<std::unique_ptr<Screen>(Player* player, int page, bool intro)> masterScreen;
    // The pop-up menu centred on x; options-only opens straight on the volumes.
    std::function<std::unique_ptr<Screen>(int centreX, bool optionsOnly)> popUp;
    // The player choice, working on the hub's roster in place.
    std::function<std::unique_ptr<PlayerChoiceOverlay>(Roster& roster)> playerChoice;
    // The score screen over the hub's two curves, which outlive it.
    std::function<std::unique_ptr<ScoreOverlay>(ScoreType type, const std::vector<int>& playerCurve,
                                                const std::vector<int>& bestCurve, const std::string& bestName)>
        scoreScreen;
    // The built-in best curve of a mode, cumulative, drawn when no player of
    // the roster has done better; empty while there is none.
    std::function<std::vector<int>(ScoreType type)> referenceCurve;
    // The game screens read their record and the player without owning them.
    std::function<std::unique_ptr<Screen>(const PuzzleLevel& level, Player* player, bool timed)> puzzleScreen;
    std::function<std::unique_ptr<Screen>(const MonstersLevel& level, Player* player, bool timed)> blocksScreen;
    std::function<std::unique_ptr<Screen>(const StacksLevel& level, Player* player)> stacksScreen;
};

// The screens of the game as they exist so far, or those put in their place.
ScreenFactories DefaultScreenFactories();
// Tests that drive the application, which makes its hub itself, put their
// own screens in place of the game's here; nullopt gives the game's back.
void OverrideDefaultScreenFactories(std::optional<ScreenFactories> factories);
