/*
 * Writes a one-player roster file and then plays a level by feeding mouse events and updates into
 * a Game, measuring the run as it goes. The roster has to be on disk before the game reads it. The
 * run passes the menus, waits for the blocks screen, and then on each tick samples that screen,
 * lets the bot act and updates the game. Scores copied before and after play show whether the
 * level was recorded.
 */
#include "tests/support/monsters_hub_run.h"

#include <algorithm>

#include <memory>
#include <vector>

#include "board/square_grid.h"
#include "engine/command_words.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "screens/blocks_screen.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/monsters_player.h"

namespace {

// Levels of Monsters won before the timed page opens.
constexpr int kTimedUnlock = 16;

BlocksScreen* Monsters(Game& game) {
    return dynamic_cast<BlocksScreen*>(game.GetCurrentScreen());
}

}  // namespace

void WriteMonstersRoster(PlayerMode mode, int level) {
    auto player = std::make_unique<Player>("bot");
    for (int flag = 0; flag < kTutoFlagCount; ++flag) player->SetTutoFlag(static_cast<TutoFlag>(flag), false);
    if (mode == PlayerMode::TimedMonsters)
        for (int i = 0; i < kTimedUnlock; ++i) player->RecordScore(PlayerMode::Monsters, 100);
    // With level 3 in the timed mode the player gets 16 Monsters scores and then 3 timed ones;
    // level 0 adds none here.
    for (int i = 0; i < level; ++i) player->RecordScore(mode, 100);
    Roster roster;
    roster.push_back(std::move(player));
    RosterFile().Save(roster);
}

MonstersHubRun PlayMonstersLevelThroughHub(Game& game, PlayerMode mode, int tickLimit, bool idle) {
    MonstersHubRun run;
    // A menu that never comes up ends the run with the defaults: no word, 0 ticks and monstersLeft
    // at -1.
    if (!WaitForMenu(game)) return run;
    ClickMenu(game, mode == PlayerMode::TimedMonsters ? kTimedMonstersGameAt : kMonstersGameAt);
    game.Update();
    if (!WaitForMenu(game)) return run;
    ClickMenu(game, kMenuPlayAt);
    for (int i = 0; i < 1000 && Monsters(game) == nullptr; ++i) game.Update();
    if (Monsters(game) == nullptr) return run;

    std::vector<int> before;
    game.GetRoster().front()->GetScores(mode, before);
    MonstersPlayer bot({[&](int x, int y) { game.OnMouseMove(0, x, y); },
                        [&](int x, int y) { game.OnLButtonDown(0, x, y); },
                        [&](int x, int y) { game.OnLButtonUp(0, x, y); }});
    for (; run.ticks < tickLimit; ++run.ticks) {
        BlocksScreen* screen = Monsters(game);
        if (screen == nullptr) break;
        run.screenScore = screen->GetScore();
        // monstersLeft starts at -1, so the first real count also lands here.
        if (screen->GetMonstersLeft() != run.monstersLeft) {
            run.ticksSinceLastChange = run.ticksWithBadFit = run.ticksWithMonsterWaiting = run.ticksWithTileWaiting = 0;
        }
        run.monstersLeft = screen->GetMonstersLeft();
        ++run.ticksSinceLastChange;
        run.ticksWithBadFit += screen->HasNoMismatch() ? 0 : 1;
        run.ticksWithMonsterWaiting += screen->GetWaitingMonster() != nullptr ? 1 : 0;
        run.ticksWithTileWaiting += screen->GetWaitingTile() != nullptr ? 1 : 0;
        const BlocksScreen::MonsterTileCount tiles = screen->CountMonsterTiles();
        // With 12 made, 7 on the board, 2 in the hand and 2 destroyed, 1 is missing; a negative
        // result means tiles beyond those made.
        const int missing = tiles.made - tiles.onBoard - tiles.inHand - tiles.destroyed;
        run.monsterTilesLost = std::max(run.monsterTilesLost, missing);
        run.monsterTilesMadeUp = std::max(run.monsterTilesMadeUp, -missing);
        // Read before the update, which may close the screen and take the command with it.
        const std::string& pending = screen->GetPendingCommand();
        if (pending == command::kGameWon || pending == command::kGameLost) run.word = pending;
        if (!idle || screen->GetHelpScreen() != nullptr) bot.Act(*screen);
        if (const auto* board = dynamic_cast<const CSquareGrid*>(screen->GetBoard()))
            if (run.ticks + 1 == tickLimit || screen->GetPendingCommand() == command::kGameLost)
                run.board = MonstersPlayer::DescribeBoard(*board);
        game.Update();
    }
    if (run.word.empty()) return run;
    run.scoreScreenOpened = game.GetScoreScreen() != nullptr;
    std::vector<int> after;
    game.GetRoster().front()->GetScores(mode, after);
    // Only a longer score list counts as recorded, and its last entry is taken as this level's
    // score.
    if (after.size() > before.size()) {
        run.recorded = true;
        run.recordedScore = after.back();
    }
    return run;
}
