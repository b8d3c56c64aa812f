/*
 * Puts a one-player roster on disk, takes the hub from its main menu into a Puzzle level, and
 * plays it tick by tick while filling in a PuzzleHubRun. The roster has to be saved before the
 * Game that uses it is made. In each tick the loop reads the current screen, then sends the bot's
 * clicks, then updates the game. The score screen and the player's record are looked at after the
 * loop, once a win or loss word has been seen.
 */
#include "tests/support/puzzle_hub_run.h"

#include <memory>
#include <vector>

#include "board/square_grid.h"
#include "engine/command_words.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "flow/master_screen.h"
#include "flow/roster_file.h"
#include "screens/puzzle_screen.h"
#include "screens/score_panel.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/puzzle_player.h"

namespace {

// Levels of Puzzle won before the timed page opens.
constexpr int kTimedUnlock = 16;

bool IsPuzzleScreen(const Screen* screen) {
    return screen != nullptr && (screen->GetName() == "PuzzleScreen" || screen->GetName() == "TimedPuzzleScreen");
}

}  // namespace

void WritePuzzleRoster(PlayerMode mode, int level) {
    auto player = std::make_unique<Player>("bot");
    for (int flag = 0; flag < kTutoFlagCount; ++flag) {
        player->SetTutoFlag(static_cast<TutoFlag>(flag), false);
    }
    // Timed wins come on top of the Puzzle ones: timed level 10 records 16 Puzzle scores and then
    // 10 timed ones, while Puzzle level 20 records just 20.
    if (mode == PlayerMode::TimedPuzzle) {
        for (int i = 0; i < kTimedUnlock; ++i) player->RecordScore(PlayerMode::Puzzle, 100);
    }
    for (int i = 0; i < level; ++i) player->RecordScore(mode, 100);
    Roster roster;
    roster.push_back(std::move(player));
    RosterFile().Save(roster);
}

bool EnterPuzzleLevelThroughHub(Game& game, PlayerMode mode) {
    if (!WaitForMenu(game)) return false;
    ClickMenu(game, mode == PlayerMode::TimedPuzzle ? kTimedPuzzleGameAt : kPuzzleGameAt);
    game.Update();
    if (!WaitForMenu(game)) return false;
    ClickMenu(game, kMenuPlayAt);
    // The menu fades out, then the hub opens the level.
    for (int i = 0; i < 1000 && !IsPuzzleScreen(game.GetCurrentScreen()); ++i) game.Update();
    return IsPuzzleScreen(game.GetCurrentScreen());
}

PuzzleHubRun PlayPuzzleLevelThroughHub(Game& game, PlayerMode mode, int tickLimit, bool idle) {
    PuzzleHubRun run;
    if (!EnterPuzzleLevelThroughHub(game, mode)) return run;

    // Counted before play so that a new record shows as growth of the list; comparing values would
    // miss a score equal to an earlier one.
    const int before = static_cast<int>([&] {
        std::vector<int> scores;
        game.GetRoster().front()->GetScores(mode, scores);
        return scores.size();
    }());
    PuzzlePlayer bot;
    bool helpClosed = false;
    for (; run.ticks < tickLimit; ++run.ticks) {
        Screen* screen = game.GetCurrentScreen();
        if (!IsPuzzleScreen(screen)) break;
        run.screenScore = screen->GetScore();
        // Read before Update, where the hub may act on the word and replace the screen, which ends
        // the loop at the check above.
        const std::string& pending = screen->GetPendingCommand();
        if (pending == command::kGameWon || pending == command::kGameLost) {
            run.word = pending;
            if (const auto* puzzle = dynamic_cast<const PuzzleScreen*>(screen)) {
                run.scoreReachedTarget = puzzle->GetScorePanel() != nullptr && !puzzle->GetScorePanel()->IsCounting();
                if (screen->IsTimed()) run.clockPosition = puzzle->GetClockPosition();
            }
        }
        const auto* board = dynamic_cast<const CSquareGrid*>(screen->GetBoard());
        // An idle player still closes the first level's help screen.
        if (!idle || (board == nullptr && !helpClosed)) {
            for (const Point at : bot.NextClicks(board, PuzzlePlayer::WaitingOf(screen))) {
                ClickMenu(game, at);
                helpClosed = helpClosed || board == nullptr;
            }
        }
        game.Update();
    }
    // Also taken when the level's screen went away without either word.
    if (run.word.empty()) return run;
    run.scoreScreenOpened = game.GetScoreScreen() != nullptr;
    run.screenAfter = game.GetCurrentScreen() != nullptr ? game.GetCurrentScreen()->GetName() : "";
    std::vector<int> scores;
    game.GetRoster().front()->GetScores(mode, scores);
    if (static_cast<int>(scores.size()) > before) {
        run.recorded = true;
        run.recordedScore = scores.back();
    }
    return run;
}
