/*
 * Builds a table of screens, each entry pairing a roster writer with a function that drives the
 * hub there and a check that it is still there. Nothing runs while the table is built; a caller
 * writes the roster, makes the Game on it, calls enter, and may then ask isOn as often as it
 * likes. Level and Help make the entries for game levels from a mode and a level number, and the
 * remaining entries spell out their own steps. The helpers pass failure up as false, so a step
 * that did not succeed stops the ones after it.
 */
#include "tests/support/resting_screens.h"

#include "engine/screen.h"
#include "flow/game.h"
#include "platform/virtual_keys.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/monsters_hub_run.h"
#include "tests/support/puzzle_hub_run.h"
#include "tests/support/stacks_player_run.h"

namespace {

// The name alone is not enough: a score screen, pop-up or player choice can be open while the
// current screen keeps its name, so each of them must be absent too.
bool ScreenIs(const Game& game, const std::string& name) {
    return game.GetCurrentScreen() != nullptr && game.GetCurrentScreen()->GetName() == name &&
           game.GetScoreScreen() == nullptr && game.GetPopUp() == nullptr && game.GetPlayerChoice() == nullptr;
}

// The screen is tested once, after the last update, so a moment without one in between does not
// count as failure.
bool Tick(Game& game, int ticks) {
    for (int i = 0; i < ticks; ++i) game.Update();
    return game.GetCurrentScreen() != nullptr;
}

// Hands the hub a command word directly instead of clicking a button. True means only that the
// word was given and one update run, not that a level opened; isOn is what checks the screen's
// name.
bool SayOnMenu(Game& game, const std::string& word) {
    if (!WaitForMenu(game)) return false;
    game.GetCurrentScreen()->SetCommand(word);
    game.Update();
    return true;
}

// Into a level of the mode through the main menu, the board built.
bool EnterLevel(Game& game, PlayerMode mode) {
    switch (mode) {
    case PlayerMode::Puzzle:
    case PlayerMode::TimedPuzzle:
        // The 150 updates run only if entry succeeded, and give the level time to build its board
        // before the screen counts as reached.
        return EnterPuzzleLevelThroughHub(game, mode) && Tick(game, 150);
    case PlayerMode::Stacks:
        return EnterStacksLevelThroughHub(game) && Tick(game, 150);
    case PlayerMode::Monsters:
        return SayOnMenu(game, "PlayMonsters") && Tick(game, 150);
    case PlayerMode::TimedMonsters:
        return SayOnMenu(game, "PlayTimedMonsters") && Tick(game, 150);
    }
    return false;
}

void WriteRoster(PlayerMode mode, int level) {
    switch (mode) {
    case PlayerMode::Puzzle:
    case PlayerMode::TimedPuzzle:
        WritePuzzleRoster(mode, level);
        return;
    case PlayerMode::Stacks:
        WriteStacksRoster(level);
        return;
    case PlayerMode::Monsters:
    case PlayerMode::TimedMonsters:
        WriteMonstersRoster(mode, level);
        return;
    }
}

const char* ScreenNameOf(PlayerMode mode) {
    switch (mode) {
    case PlayerMode::Puzzle:
        return "PuzzleScreen";
    case PlayerMode::TimedPuzzle:
        return "TimedPuzzleScreen";
    case PlayerMode::Stacks:
        return "StacksScreen";
    case PlayerMode::Monsters:
        return "BlocksScreen";
    case PlayerMode::TimedMonsters:
        return "TimedBlocksScreen";
    }
    return "";
}

// The lambdas hold mode and level by value because they are called long after this function has
// returned. For example, timed Puzzle at level 10 writes 16 Puzzle wins and 10 timed ones, enters
// through the hub, and then expects "TimedPuzzleScreen".
RestingScreen Level(const std::string& name, PlayerMode mode, int level) {
    return {name, [mode, level] { WriteRoster(mode, level); }, [mode](Game& game) { return EnterLevel(game, mode); },
            [mode](const Game& game) { return ScreenIs(game, ScreenNameOf(mode)); }};
}

// The level's help, opened as the pop-up's Help item opens it.
RestingScreen Help(const std::string& name, PlayerMode mode, int level) {
    return {name, [mode, level] { WriteRoster(mode, level); },
            [mode](Game& game) {
                if (!EnterLevel(game, mode)) return false;
                // The current screen can be used without a null check because EnterLevel returns
                // true only when its last Tick found one. The help is expected to show within the
                // level's own screen, so the check below is the same as for a plain level.
                game.GetCurrentScreen()->ShowHelp();
                return Tick(game, 150);
            },
            [mode](const Game& game) { return ScreenIs(game, ScreenNameOf(mode)); }};
}

}  // namespace

std::vector<RestingScreen> RestingScreens() {
    return {
        {"main menu", [] { WriteStacksRoster(0); }, [](Game& game) { return WaitForMenu(game); },
         [](const Game& game) { return ScreenIs(game, "MasterScreen"); }},
        {"Puzzle page", [] { WritePuzzleRoster(PlayerMode::Puzzle, 20); },
         [](Game& game) {
             if (!WaitForMenu(game)) return false;
             ClickMenu(game, kPuzzleGameAt);
             // This page and the main menu both go by the name "MasterScreen", so reaching the
             // right one rests on the click and the second wait.
             return WaitForMenu(game) && Tick(game, 50);
         },
         [](const Game& game) { return ScreenIs(game, "MasterScreen"); }},
        // A first start: no roster, the player choice opens on its keyboard.
        {"player choice", [] {}, [](Game& game) { return Tick(game, 100) && game.GetPlayerChoice() != nullptr; },
         [](const Game& game) { return game.GetPlayerChoice() != nullptr; }},
        Level("Puzzle", PlayerMode::Puzzle, 20),
        Level("timed Puzzle", PlayerMode::TimedPuzzle, 10),
        Level("Stacks", PlayerMode::Stacks, 10),
        Level("Monsters", PlayerMode::Monsters, 10),
        Level("timed Monsters", PlayerMode::TimedMonsters, 10),
        Help("Puzzle help", PlayerMode::Puzzle, 20),
        Help("timed Puzzle help", PlayerMode::TimedPuzzle, 10),
        Help("Stacks help", PlayerMode::Stacks, 10),
        Help("Monsters help", PlayerMode::Monsters, 10),
        // The pop-up menu opened by Escape over a Puzzle level.
        {"pop-up", [] { WritePuzzleRoster(PlayerMode::Puzzle, 20); },
         [](Game& game) {
             if (!EnterLevel(game, PlayerMode::Puzzle)) return false;
             game.OnKeyUp(platform::vk::kEscape, 1, 0);
             game.Update();
             return game.GetPopUp() != nullptr;
         },
         [](const Game& game) { return game.GetPopUp() != nullptr; }},
        // The score screen as a player meets it: after a won level, over the
        // game's page of the menu.
        {"score screen after a win", [] { WritePuzzleRoster(PlayerMode::Puzzle, 20); },
         [](Game& game) {
             if (!EnterLevel(game, PlayerMode::Puzzle)) return false;
             // Ends the level by setting the winning word rather than by playing it out; the
             // update after it lets the hub respond by opening the score screen.
             game.GetCurrentScreen()->SetCommand("GameWon");
             game.Update();
             return game.GetScoreScreen() != nullptr;
         },
         [](const Game& game) { return game.GetScoreScreen() != nullptr; }},
    };
}
