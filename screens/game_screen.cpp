/*
 * Gives the game screens their shared per-tick and input helpers. HoldForHelpAndCard updates the
 * open help screen or tutorial card and returns true while play must wait; the functions that take
 * releases pass them on and report whether they were used up. The help screen is served before the
 * card, which stands still until the help is gone. Hover, bell and decor keep their state from one
 * tick to the next.
 */
#include "screens/game_screen.h"

#include <algorithm>

#include "board/gem.h"
#include "board/tile_base.h"
#include "engine/command_words.h"
#include "engine/random.h"
#include "engine/sound_manager.h"
#include "engine/sprite_group.h"
#include "engine/widgets/menu_tools.h"
#include "platform/game_surface.h"
#include "player/player.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

GameScreen::GameScreen(const std::string& name, bool timed, Player* player) : Screen(name, timed), player_(player) {}

// Defined here because the unique_ptr members need their forward-declared types complete to delete
// them.
GameScreen::~GameScreen() = default;

void GameScreen::ShowHelp() {
    // The help of the untimed game, in the timed game too: the pop-up menu's
    // Help explains the rules, not the clock.
    if (!helpScreen_) {
        helpScreen_ = MakeHelpScreen(false);
    }
}

int GameScreen::GetScore() const {
    return scorePanel_ ? scorePanel_->GetValue() : 0;
}

bool GameScreen::HoldForHelpAndCard(bool opensLevelHelp) {
    // The caller has to drop opensLevelHelp once the help has closed, or the next tick opens it
    // again.
    if (opensLevelHelp && !helpScreen_) {
        helpScreen_ = MakeHelpScreen(IsTimed());
    }
    if (helpScreen_) {
        helpScreen_->Update();
        if (helpScreen_->TakeCommand() == command::kPlay) {
            // Reset comes before OnHelpClosed, so that the game's handler already finds no help
            // screen open. The closing tick itself still counts as held.
            helpScreen_.reset();
            OnHelpClosed();
        }
        return true;
    }
    if (tutoPopUp_) {
        tutoPopUp_->Update();
        if (!tutoPopUp_->IsFinished()) {
            return true;
        }
        // Unlike the help, a finished card does not hold its last tick: play goes on at once.
        tutoPopUp_.reset();
    }
    return false;
}

bool GameScreen::HelpTakesLButtonUp(unsigned flags, int x, int y) {
    if (!helpScreen_) {
        return false;
    }
    helpScreen_->OnLButtonUp(flags, x, y);
    return true;
}

bool GameScreen::CardTakesLButtonUp(unsigned flags, int x, int y) {
    if (!tutoPopUp_) {
        return false;
    }
    tutoPopUp_->OnLButtonUp(flags, x, y);
    return true;
}

bool GameScreen::CardTakesKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    if (!tutoPopUp_) {
        return false;
    }
    tutoPopUp_->OnKeyUp(key, repeatCount, flags);
    return true;
}

bool GameScreen::TakeTutoFlag(TutoFlag flag) {
    // The flag stays set while another card is open, so the new card is put off and not lost.
    if (tutoPopUp_ || player_ == nullptr || !player_->GetTutoFlag(flag)) {
        return false;
    }
    player_->SetTutoFlag(flag, false);
    return true;
}

void GameScreen::UpdateMenuHover(int x, int y, bool playing) {
    // Out of play the button counts as not hovered, so the sound comes again if play resumes with
    // the pointer still on it.
    const bool hovered = game_layout::kMenuButton.rect.Contains(x, y) && playing;
    if (hovered && !menuHovered_) {
        PlayMenuSound("MouseOver");
    }
    menuHovered_ = hovered;
}

void GameScreen::UpdateTimeBonus(bool playing) {
    if (!timeBonus_) {
        return;
    }
    if (playing) {
        timeBonus_->OnPlayTick();
    }
    // Runs out of play too, so the counter's own update goes on while its play ticks stop.
    timeBonus_->Update();
}

void GameScreen::TickBell(int interval) {
    ++bellCounter_;
    // Without a sound device no bell rings, and the next stays the same.
    if (bellCounter_ > interval && g_SoundManager != nullptr) {
        g_SoundManager->Play(bellName_);
        bellName_ = bellName_ == "Bell1" ? "Bell2" : "Bell1";
        bellCounter_ = 0;
    }
}

bool GameScreen::TickTile(TileBase& tile) {
    tile.Update();
    if (tile.IsAnimating()) {
        return true;
    }
    tile.FinishEffects();
    return false;
}

bool GameScreen::HasBlankSide(const TileBase& tile) {
    std::vector<int> sides;
    tile.GetSides(sides);
    return std::find(sides.begin(), sides.end(), 0) != sides.end();
}

void GameScreen::FallDecoration(MenuPicture& decoration) {
    using namespace game_effects;
    SpriteGroup* group = decoration.GetGroup();
    if (group == nullptr) {
        return;
    }
    if (group->GetAlpha() < kDecorationOpacity) {
        group->SetAlpha(group->GetAlpha() + kDecorationFadeStep);
    }
    Point at = group->GetPosition();
    at.y += kDecorationFall;
    // Below the surface the square goes back to the restart height at a new random x, keeping its
    // alpha and angle.
    if (at.y > platform::kSurfaceHeight) {
        at.y = kDecorationRestartY;
        at.x = RandomInt(kDecorationSpanX) - kDecorationMargin;
    }
    group->SetPosition(at.x, at.y);
    group->SetAngle(group->GetAngle() + kDecorationTurn);
}

void GameScreen::RestartMainMusic() {
    if (g_SoundManager != nullptr) {
        g_SoundManager->UnloadMusic();
        g_SoundManager->LoadMusic(game_layout::kMainMusic);
        g_SoundManager->PlayMusic();
    }
}
