/*
 * Plays one Stacks level through the real menus and reports how it ended. PlayStacksLevel writes
 * the roster, fixes the random sequence and resets the global counters before it builds the Game,
 * then clicks its way into the level. From there each tick updates the game first and lets the
 * StacksPlayer answer what it then sees.
 */
#include "tests/support/stacks_player_run.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "flow/master_screen.h"
#include "flow/player.h"
#include "flow/roster_file.h"
#include "screens/stacks_screen.h"
#include "tests/support/random_source.h"
#include "tests/support/stacks_player.h"

namespace {

// Where the main page's Stacks button and the pages' Play button take clicks.
constexpr Point kStacksGameAt{530, 400};
constexpr Point kPlayAt{860, 720};

void Click(Game& game, Point at) {
    game.OnMouseMove(0, at.x, at.y);
    game.OnLButtonUp(0, at.x, at.y);
}

// Ticks until the menu takes clicks; false when it never does.
bool WaitForMenu(Game& game) {
    // The test comes before the update, so a menu that is ready costs no tick.
    for (int i = 0; i < 3000; ++i) {
        const auto* menu = dynamic_cast<const MasterScreen*>(game.GetCurrentScreen());
        if (menu != nullptr && menu->GetState() == MasterScreen::MenuState::Interactive &&
            game.GetPlayerChoice() == nullptr && game.GetScoreScreen() == nullptr) {
            return true;
        }
        game.Update();
    }
    return false;
}

}  // namespace

void WriteStacksRoster(int level) {
    Roster roster;
    auto player = std::make_unique<Player>("Bot");
    for (int flag = 0; flag < kTutoFlagCount; ++flag) player->SetTutoFlag(static_cast<TutoFlag>(flag), false);
    // One score is recorded for each level already won: none for level 0, three for level 3.
    for (int won = 0; won < level; ++won) player->RecordStacksScore(100);
    roster.push_back(std::move(player));
    RosterFile().Save(roster);
}

bool EnterStacksLevelThroughHub(Game& game) {
    if (!WaitForMenu(game)) return false;
    Click(game, kStacksGameAt);
    // Gives the first click a tick to act before the menu is tested again.
    game.Update();
    if (!WaitForMenu(game)) return false;
    Click(game, kPlayAt);
    // The menu fades out, then the hub opens the level.
    for (int i = 0; i < 1000 && dynamic_cast<const StacksScreen*>(game.GetCurrentScreen()) == nullptr; ++i) {
        game.Update();
    }
    return dynamic_cast<const StacksScreen*>(game.GetCurrentScreen()) != nullptr;
}

StacksRun PlayStacksLevel(int level, int tickBudget) {
    return PlayStacksLevel(level, tickBudget, static_cast<std::uint32_t>(level) + 1);
}

StacksRun PlayStacksLevel(int level, int tickBudget, std::uint32_t seed) {
    StacksRun run;
    run.level = level;
    run.seed = seed;
    WriteStacksRoster(level);
    // Declared before the game, so it is destroyed after it and covers the game's whole life.
    ScopedRandomSource random(FixedSequence(seed));
    ResetColourDigits();
    g_FrameCounter = 0;
    Game game;
    // A level that does not open returns the defaults: no ticks, neither won nor lost.
    if (!EnterStacksLevelThroughHub(game)) return run;
    StacksPlayer bot(game);
    // Stays -1 until the first reading, so that linesToMake is set only once.
    int linesLeft = -1;
    for (run.ticks = 0; run.ticks < tickBudget; ++run.ticks) {
        game.Update();
        const auto* screen = dynamic_cast<const StacksScreen*>(game.GetCurrentScreen());
        if (screen == nullptr) break;
        if (screen->GetHelpScreen() != nullptr) {
            // Any click closes the help of the first level.
            game.OnLButtonUp(0, 512, 384);
            // The tick still counts against the budget.
            continue;
        }
        if (linesLeft < 0) run.linesToMake = screen->GetLinesLeft();
        linesLeft = screen->GetLinesLeft();
        if (screen->GetResultState() != StacksScreen::ResultState::Playing) {
            run.lost = screen->GetResultState() >= StacksScreen::ResultState::Lost;
            // The player stops once there is a result, but the game runs on until the screen
            // changes or the budget ends.
            continue;
        }
        bot.Act();
    }
    // The lower bound also covers a run that never read the count: 0 - 0 = 0.
    run.linesMade = run.linesToMake - std::max(linesLeft, 0);
    // The roster decides a win: its level has moved up by one. This overrides a lost state seen on
    // the way.
    run.won = game.GetRoster().front()->GetStacksLevel() == level + 1;
    run.lost = run.lost && !run.won;
    return run;
}
