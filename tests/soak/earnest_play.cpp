/*
 * Plays some levels with a purposeful player in place of the random input. Act is meant to be
 * called once a tick: when the current screen's identity changes it lets Take draw whether to play
 * the new one, and Take fills one of three optional players by the screen's name. While `playing_`
 * matches the current screen, Act passes the tick to that player and returns true. Otherwise it
 * returns false and the tick is left to the random input.
 */
#include "tests/soak/earnest_play.h"

#include <string>

#include "board/square_grid.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "screens/blocks_screen.h"
#include "screens/stacks_screen.h"

namespace {

// One level in this many is played in earnest.
constexpr int kOdds = 5;
// Ticks after which the player gives the level back to the random input.
constexpr int kPatience = 12'000;
// How often a help page or a tutorial card in the way is clicked away.
constexpr int kHelpClickPeriod = 60;

bool IsPuzzle(const std::string& name) {
    return name == "PuzzleScreen" || name == "TimedPuzzleScreen";
}

bool IsMonsters(const std::string& name) {
    return name == "BlocksScreen" || name == "TimedBlocksScreen";
}

}  // namespace

void EarnestPlay::Take(Game& game, const Screen& screen) {
    playing_ = {};
    puzzle_.reset();
    stacks_.reset();
    monsters_.reset();
    const std::string name = screen.GetName();
    // The draw comes last, so screens of other kinds use up no random number and do not shift the
    // sequence.
    if ((!IsPuzzle(name) && !IsMonsters(name) && name != "StacksScreen") || !random_.OneIn(kOdds)) {
        return;
    }
    playing_ = ScreenIdentity::Of(&screen);
    ticks_ = 0;
    ++taken_;
    if (IsPuzzle(name)) {
        puzzle_.emplace();
    } else if (IsMonsters(name)) {
        monsters_.emplace(MonstersPlayer::Mouse{
            [&game](int x, int y) { game.OnMouseMove(0, x, y); },
            [&game](int x, int y) { game.OnLButtonDown(0, x, y); },
            [&game](int x, int y) { game.OnLButtonUp(0, x, y); },
        });
    } else {
        stacks_.emplace(game);
    }
}

bool EarnestPlay::Act(Game& game) {
    Screen* screen = game.GetCurrentScreen();
    const ScreenIdentity identity = ScreenIdentity::Of(screen);
    // Take runs once per screen object. A level given up is therefore not taken again while its
    // screen stays current, even after the pop-up that interrupted it has gone.
    if (identity != seen_) {
        seen_ = identity;
        playing_ = {};
        if (screen != nullptr) {
            Take(game, *screen);
        }
    }
    // The tick is counted last, only when nothing is in front of the level. Tick 12,000 is still
    // played and the next one gives up.
    if (playing_.screen == nullptr || identity != playing_ || game.GetPopUp() != nullptr ||
        game.GetPlayerChoice() != nullptr || game.GetScoreScreen() != nullptr || ++ticks_ > kPatience) {
        playing_ = {};
        return false;
    }
    if (puzzle_) {
        for (const Point at : puzzle_->NextClicks(dynamic_cast<const CSquareGrid*>(screen->GetBoard()))) {
            game.OnMouseMove(0, at.x, at.y);
            game.OnLButtonDown(0, at.x, at.y);
            game.OnLButtonUp(0, at.x, at.y);
        }
        // True even when there was nothing to click, which keeps the random input out of a level
        // being played.
        return true;
    }
    if (monsters_) {
        if (const auto* blocks = dynamic_cast<const BlocksScreen*>(screen)) {
            monsters_->Act(*blocks);
        }
        return true;
    }
    const auto* stacks = dynamic_cast<const StacksScreen*>(screen);
    if (stacks != nullptr && stacks->GetHelpScreen() != nullptr) {
        // Clicks fall on ticks 60, 120 and so on. Until the help page is gone the Stacks player is
        // not asked to act.
        if (ticks_ % kHelpClickPeriod == 0) {
            game.OnMouseMove(0, 512, 384);
            game.OnLButtonDown(0, 512, 384);
            game.OnLButtonUp(0, 512, 384);
        }
        return true;
    }
    stacks_->Act();
    return true;
}
