/*
 * Builds the table of functions that create the game's screens, each entry a small lambda fitting
 * one concrete class to the common signature. A table stored through
 * OverrideDefaultScreenFactories replaces the built-in one as a whole, so an entry it leaves empty
 * stays empty. The choice is made at each DefaultScreenFactories call and the caller gets a copy,
 * so an override set later does not reach tables already handed out.
 */
#include "flow/screen_factories.h"

#include <utility>

#include "flow/choose_player_screen.h"
#include "flow/master_screen.h"
#include "flow/pop_up.h"
#include "flow/reference_curve.h"
#include "flow/score_screen.h"
#include "screens/blocks_screen.h"
#include "screens/puzzle_screen.h"
#include "screens/stacks_screen.h"

namespace {

std::optional<ScreenFactories>& Override() {
    static std::optional<ScreenFactories> factories;
    return factories;
}

}  // namespace

ScreenFactories DefaultScreenFactories() {
    if (Override()) {
        return *Override();
    }
    // Each screen's own change fills in its entry here.
    ScreenFactories factories;
    // The table carries the page as a plain int and the cast does not check it, so the caller must
    // pass a value of MenuPage.
    factories.masterScreen = [](Player* player, int page, bool intro) -> std::unique_ptr<Screen> {
        return std::make_unique<MasterScreen>(player, static_cast<MenuPage>(page), intro);
    };
    factories.popUp = [](int centreX, bool optionsOnly) -> std::unique_ptr<Screen> {
        return std::make_unique<PopUp>(centreX, optionsOnly);
    };
    factories.referenceCurve = ReferenceCurve;
    factories.scoreScreen = [](ScoreType type, const std::vector<int>& playerCurve, const std::vector<int>& bestCurve,
                               const std::string& bestName) -> std::unique_ptr<ScoreOverlay> {
        return std::make_unique<ScoreScreen>(type, playerCurve, bestCurve, bestName);
    };
    factories.playerChoice = [](Roster& roster) -> std::unique_ptr<PlayerChoiceOverlay> {
        return std::make_unique<ChoosePlayerScreen>(roster);
    };
    // The record is handed on by address and not copied here, so the level must outlive the screen
    // that reads it.
    factories.puzzleScreen = [](const PuzzleLevel& level, Player* player, bool timed) -> std::unique_ptr<Screen> {
        return std::make_unique<PuzzleScreen>(&level, player, timed);
    };
    factories.blocksScreen = [](const MonstersLevel& level, Player* player, bool timed) -> std::unique_ptr<Screen> {
        return std::make_unique<BlocksScreen>(level, player, timed);
    };
    factories.stacksScreen = [](const StacksLevel& level, Player* player) -> std::unique_ptr<Screen> {
        return std::make_unique<StacksScreen>(&level, player);
    };
    return factories;
}

void OverrideDefaultScreenFactories(std::optional<ScreenFactories> factories) {
    Override() = std::move(factories);
}
