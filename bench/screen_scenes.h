#pragma once

// The screens the screen benchmark measures, each as a scene: the roster it
// starts from, how the hub is brought to the screen (the main menu's buttons
// or the hub's words, as in play), and what the player does on each tick of
// the measured window. Every scene plays the same game on each back end: the
// headless players only read the board, and the random draws come from a
// fixed sequence.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/square_grid.h"
#include "engine/command_words.h"
#include "engine/screen.h"
#include "flow/choose_player_screen.h"
#include "flow/game.h"
#include "platform/virtual_keys.h"
#include "screens/blocks_screen.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/monsters_hub_run.h"
#include "tests/support/monsters_player.h"
#include "tests/support/puzzle_hub_run.h"
#include "tests/support/puzzle_player.h"
#include "tests/support/stacks_player.h"
#include "tests/support/stacks_player_run.h"

// One run of a scene on one back end, with the player's state of that run.
struct ScenePlay {
    // Brings the hub, just made, to the screen; false when it did not come.
    std::function<bool(Game&)> enter;
    // The screen is still the one measured.
    std::function<bool(const Game&)> isOn;
    // The player's input before tick `tick` of the window.
    std::function<void(Game&, int tick)> act;
};

struct Scene {
    std::string name;
    // The longest window of ticks measured (the scene ends sooner when its
    // screen goes).
    int ticks = 0;
    std::uint32_t seed = 0;
    // Writes the roster file into the empty working folder.
    std::function<void()> writeRoster;
    std::function<ScenePlay()> start;
};

namespace scenes {

// The main page's game buttons, left to right and top to bottom.
inline const std::vector<Point> kGameButtons = {{190, 300}, {530, 400}, {830, 300}, {190, 520}, {830, 520}};

// The pointer crossing the screen from left to right along a zigzag, one
// step per tick: hover highlights come and go as over a real player's moves.
inline void Sweep(Game& game, int tick) {
    const int x = (tick * 13) % 1024;
    const int y = 200 + ((tick * 29) % 400);
    game.OnMouseMove(0, x, y);
}

inline bool IsScreen(const Game& game, std::string_view name) {
    return game.GetCurrentScreen() != nullptr && game.GetCurrentScreen()->GetName() == name &&
           game.GetScoreScreen() == nullptr;
}

// Leaves a word for the hub on the main menu once it takes clicks.
inline bool SayOnMenu(Game& game, std::string_view word) {
    if (!WaitForMenu(game)) return false;
    game.GetCurrentScreen()->SetCommand(word);
    game.Update();
    return true;
}

inline Scene MainMenu() {
    return {
        "main menu", 600, 11, [] { WriteStacksRoster(0); },
        [] {
            return ScenePlay{
                [](Game&) { return true; },
                [](const Game& game) { return IsScreen(game, "MasterScreen") && game.GetPlayerChoice() == nullptr; },
                [](Game& game, int tick) {
                    // The logo intro runs alone; then the pointer goes over
                    // the game buttons, opens the Puzzle page and goes on
                    // and off its Play button.
                    if (tick >= 250)
                        game.OnMouseMove(0, kGameButtons[(tick / 20) % 5].x, kGameButtons[(tick / 20) % 5].y);
                    if (tick == 420) ClickMenu(game, kGameButtons[2]);
                    if (tick >= 500) game.OnMouseMove(0, 860, tick % 40 < 20 ? 720 : 500);
                }};
        }};
}

// A first start: no roster, the player choice opens on its keyboard.
inline Scene PlayerChoice() {
    return {"player choice", 400, 12, [] {},
            [] {
                return ScenePlay{[](Game& game) {
                                     game.Update();
                                     return game.GetPlayerChoice() != nullptr;
                                 },
                                 [](const Game& game) { return game.GetPlayerChoice() != nullptr; },
                                 [](Game& game, int tick) {
                                     const auto* choice =
                                         dynamic_cast<const ChoosePlayerScreen*>(game.GetPlayerChoice());
                                     if (choice == nullptr || tick < 60) return;
                                     // A letter every twelve ticks, the pointer on its key
                                     // in between.
                                     const HitRect& key = choice->GetKeyRect((tick / 12) % 26);
                                     const Point at{(key.left + key.right) / 2, (key.top + key.bottom) / 2};
                                     if (tick % 12 == 0 && tick < 300) {
                                         ClickMenu(game, at);
                                     } else {
                                         game.OnMouseMove(0, at.x, at.y);
                                     }
                                 }};
            }};
}

// A level of a Puzzle mode played by the headless Puzzle player.
inline Scene Puzzle(const std::string& name, PlayerMode mode, int level) {
    const std::string screenName = mode == PlayerMode::TimedPuzzle ? "TimedPuzzleScreen" : "PuzzleScreen";
    return {name, 15000, 13, [mode, level] { WritePuzzleRoster(mode, level); },
            [mode, screenName] {
                auto bot = std::make_shared<PuzzlePlayer>();
                return ScenePlay{[mode](Game& game) { return EnterPuzzleLevelThroughHub(game, mode); },
                                 [screenName](const Game& game) { return IsScreen(game, screenName); },
                                 [bot](Game& game, int) {
                                     const auto* board =
                                         dynamic_cast<const CSquareGrid*>(game.GetCurrentScreen()->GetBoard());
                                     for (const Point at : bot->NextClicks(board)) ClickMenu(game, at);
                                 }};
            }};
}

inline Scene Stacks(int level) {
    return {"Stacks", 15000, 14, [level] { WriteStacksRoster(level); },
            [] {
                auto bot = std::make_shared<std::unique_ptr<StacksPlayer>>();
                return ScenePlay{[bot](Game& game) {
                                     *bot = std::make_unique<StacksPlayer>(game);
                                     return EnterStacksLevelThroughHub(game);
                                 },
                                 [](const Game& game) { return IsScreen(game, "StacksScreen"); },
                                 [bot](Game&, int) { (*bot)->Act(); }};
            }};
}

// A level of a Monsters mode played by the headless Monsters player.
inline Scene Monsters(const std::string& name, PlayerMode mode, int level) {
    const bool timed = mode == PlayerMode::TimedMonsters;
    return {name, 15000, 15, [mode, level] { WriteMonstersRoster(mode, level); },
            [timed] {
                auto bot = std::make_shared<std::unique_ptr<MonstersPlayer>>();
                return ScenePlay{
                    [bot, timed](Game& game) {
                        *bot = std::make_unique<MonstersPlayer>(
                            MonstersPlayer::Mouse{[&game](int x, int y) { game.OnMouseMove(0, x, y); },
                                                  [&game](int x, int y) { game.OnLButtonDown(0, x, y); },
                                                  [&game](int x, int y) { game.OnLButtonUp(0, x, y); }});
                        const std::string_view play = timed ? command::kPlayTimedMonsters : command::kPlayMonsters;
                        if (!SayOnMenu(game, play)) return false;
                        for (int i = 0; i < 1000 && dynamic_cast<BlocksScreen*>(game.GetCurrentScreen()) == nullptr;
                             ++i)
                            game.Update();
                        return dynamic_cast<BlocksScreen*>(game.GetCurrentScreen()) != nullptr;
                    },
                    [timed](const Game& game) { return IsScreen(game, timed ? "TimedBlocksScreen" : "BlocksScreen"); },
                    [bot](Game& game, int) {
                        if (const auto* screen = dynamic_cast<const BlocksScreen*>(game.GetCurrentScreen()))
                            (*bot)->Act(*screen);
                    }};
            }};
}

// The Puzzle curves of a player with sixteen levels won, presented point by
// point, the pointer over the chart and the buttons.
inline Scene ScoreScreen() {
    return {"score screen", 500, 16, [] { WritePuzzleRoster(PlayerMode::TimedPuzzle, 10); },
            [] {
                return ScenePlay{[](Game& game) {
                                     return SayOnMenu(game, command::kScorePuzzle) && game.GetScoreScreen() != nullptr;
                                 },
                                 [](const Game& game) { return game.GetScoreScreen() != nullptr; },
                                 [](Game& game, int tick) { Sweep(game, tick); }};
            }};
}

// The score screen as a player meets it: a Puzzle level won, the panel over
// the Puzzle page of the menu, the pointer over the chart and the buttons.
inline Scene ScoreScreenAfterWin() {
    return {"score screen after a win", 500, 18, [] { WritePuzzleRoster(PlayerMode::Puzzle, 20); },
            [] {
                return ScenePlay{[](Game& game) {
                                     if (!EnterPuzzleLevelThroughHub(game, PlayerMode::Puzzle)) return false;
                                     for (int i = 0; i < 150; ++i) game.Update();
                                     game.GetCurrentScreen()->SetCommand("GameWon");
                                     game.Update();
                                     return game.GetScoreScreen() != nullptr;
                                 },
                                 [](const Game& game) { return game.GetScoreScreen() != nullptr; },
                                 [](Game& game, int tick) { Sweep(game, tick); }};
            }};
}

// The pop-up menu opened by Escape over a Puzzle level, the pointer over its
// items, closed by Escape again.
inline Scene PopUp() {
    return {"pop-up", 320, 17, [] { WritePuzzleRoster(PlayerMode::Puzzle, 20); },
            [] {
                return ScenePlay{[](Game& game) {
                                     if (!EnterPuzzleLevelThroughHub(game, PlayerMode::Puzzle)) return false;
                                     // The board is built and has settled.
                                     for (int i = 0; i < 150; ++i) game.Update();
                                     game.OnKeyUp(platform::vk::kEscape, 1, 0);
                                     game.Update();
                                     return game.GetPopUp() != nullptr;
                                 },
                                 [](const Game& game) { return game.GetPopUp() != nullptr; },
                                 [](Game& game, int tick) {
                                     if (tick >= 40 && tick < 250) Sweep(game, tick);
                                     if (tick == 250) game.OnKeyUp(platform::vk::kEscape, 1, 0);
                                 }};
            }};
}

inline std::vector<Scene> AllScenes() {
    return {MainMenu(),
            PlayerChoice(),
            Puzzle("Puzzle", PlayerMode::Puzzle, 20),
            Puzzle("timed Puzzle", PlayerMode::TimedPuzzle, 10),
            Stacks(10),
            Monsters("Monsters", PlayerMode::Monsters, 10),
            Monsters("timed Monsters", PlayerMode::TimedMonsters, 10),
            ScoreScreen(),
            ScoreScreenAfterWin(),
            PopUp()};
}

}  // namespace scenes
