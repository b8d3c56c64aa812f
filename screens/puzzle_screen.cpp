#include "screens/puzzle_screen.h"

#include <string>

#include "board/board_layout.h"
#include "board/gem.h"
#include "engine/command_words.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "platform/render_backend.h"
#include "platform/virtual_keys.h"
#include "player/player.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/progress_bar.h"
#include "screens/puzzle_help_screen.h"
#include "screens/puzzle_screen_layout.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/timed_puzzle_help_screen.h"
#include "screens/tuto_pop_up.h"

using namespace puzzle_layout;

namespace {

// The all-gems bonus picture of a level: one hundred points per colour.
std::string BonusValueImage(int colourCount) {
    const int value = colourCount * 100;
    if (value < 200) return "Data/Images/Bonus100.png";
    if (value >= 500) return "Data/Images/Bonus500.png";
    return "Data/Images/Bonus" + IntToString(value) + ".png";
}

}  // namespace

PuzzleScreen::PuzzleScreen(const PuzzleLevel* level, Player* player, bool timed)
    : GameScreen("PuzzleScreen", timed, player), level_(level) {
    ProfilerBegin(ToIndex(ProfilerSection::PuzzleScreenConstructor));
    const int colourCount = level_->colourCount;
    colourCollected_.assign(static_cast<std::size_t>(colourCount > 0 ? colourCount : 0), 0);
    // Every new screen shows the colours with other images.
    ShuffleColourDigits();
    SetBackground(std::string(kBackground));
    BuildBoardLayout(level_->layout, rows_, columns_, topList_, rightList_, bottomList_, leftList_);

    if (g_Renderer != nullptr) {
        // Made in drawing order: the decor first, the board and its panels
        // (made when the level starts) over it.
        for (int i = 0; i < kDecorationCount; ++i) {
            auto decoration = std::make_unique<MenuPicture>();
            decoration->Create(game_layout::kDecorationImage, {0, 0});
            decoration->SetSpriteAlpha(255);
            if (SpriteGroup* group = decoration->GetGroup()) {
                group->SetAlpha(0);
                group->SetScale(game_effects::kDecorationScale, game_effects::kDecorationScale);
                const int x = RandomInt(game_effects::kDecorationSpanX) - game_effects::kDecorationMargin;
                const int y = RandomInt(game_effects::kDecorationSpanY) - game_effects::kDecorationMargin;
                group->SetPosition(x, y);
                group->SetAngle(static_cast<float>(RandomInt(360)));
            }
            decorations_.push_back(std::move(decoration));
        }
        logo_.Create(kLogo, kLogoAt);
        logo_.SetSpriteAlpha(255);
        logo_.SetOpacity(0);
        logo_.SetEffect(std::make_unique<FadeIn>(kNoDelay, game_effects::kLogoFadeInTicks, kLogoOpacity, kNoOpacity));

        for (int i = 1; i <= colourCount; ++i) {
            auto pawn = std::make_unique<MenuPicture>();
            const Point at{i % 2 == 1 ? kPawnLeftX : kPawnRightX, kPawnMiddleY + kPawnSpacing * (i - colourCount / 2)};
            pawn->Create("Data/Images/GemmePion" + IntToString(g_ColourDigits[i]) + ".png", at);
            pawn->SetEffect(
                std::make_unique<FadeIn>(game_effects::kPawnFadeInDelay + game_effects::kPawnFadeInStagger * (i - 1),
                                         game_effects::kPawnFadeInTicks, kFullOpacity, kNoOpacity));
            pawns_.push_back(std::move(pawn));
        }

        // The frame drops from above the screen onto the board's centre; an
        // image whose size cannot be read counts as 0 by 0.
        int w = 0;
        int h = 0;
        if (!platform::ReadImageSize(std::string(kFrame), w, h)) {
            w = 0;
            h = 0;
        }
        frame_.Create(kFrame, {kBoardCentre.x - w / 2, -h});
        frame_.SetSpriteAlpha(255);
        frame_.SetEffect(
            std::make_unique<MoveWithBounce>(kBoardCentre.x - w / 2, kBoardCentre.y - h / 2, 0, 30, "Window"));

        menuButton_.Create(game_layout::kMenuButton, game_layout::kMenuFadeStep);

        gemsBonus_.Create(kGemsBonus, kGemsBonusAt);
        bonusValue_.Create(BonusValueImage(colourCount), kBonusValueAt);
        winPicture_.Create(kWin, kWinAt);
    }
    if (g_SoundManager != nullptr) {
        for (const SoundEntry& sound : kSounds) {
            g_SoundManager->Load(std::string(sound.file), std::string(sound.name), sound.channel);
        }
    }
    ProfilerEnd(ToIndex(ProfilerSection::PuzzleScreenConstructor));
}

PuzzleScreen::~PuzzleScreen() {
    gemsBonus_.Destroy();
    bonusValue_.Destroy();
    winPicture_.Destroy();
    timeBonus_.reset();
    tutoPopUp_.reset();
    // The groups go before their sprites: an effect may still point at them.
    handGroup_.reset();
    chronoGroup_.reset();
    gameOver_.Destroy();
    noValidMove_.Destroy();
    helpScreen_.reset();
    progressBar_.reset();
    menuButton_.Picture().Destroy();
    gems_.clear();
    fadingGems_.clear();
    pawns_.clear();
    scorePanel_.reset();
    waitingTile_.reset();
    frame_.Destroy();
    logo_.Destroy();
    decorations_.clear();
    if (g_Renderer != nullptr) {
        for (const SpriteHandle sprite : clockSprites_) {
            g_Renderer->DeleteSprite(sprite);
        }
    }
    if (g_SoundManager != nullptr) {
        for (const SoundEntry& sound : kSounds) {
            g_SoundManager->Unload(std::string(sound.name));
        }
    }
    // The Screen part deletes the board afterwards.
}

std::unique_ptr<Screen> PuzzleScreen::MakeHelpScreen(bool timed) const {
    if (timed) {
        return std::make_unique<TimedPuzzleHelpScreen>();
    }
    return std::make_unique<PuzzleHelpScreen>();
}

void PuzzleScreen::OnHelpClosed() {
    if (introState_ == IntroState::NotStarted) {
        introState_ = IntroState::StartRequested;
    }
}

void PuzzleScreen::SetCovered(bool covered) {
    // The bonus pictures and the result sequences put the stars below
    // themselves; the pop-up must not bring them back up meanwhile.
    if (AreBonusPicturesRunning() || resultState_ != ResultState::Playing) {
        return;
    }
    if (CGrid* board = GetBoard()) {
        board->SetStarsOnTop(!covered);
    }
    covered_ = covered;
}

void PuzzleScreen::OnLButtonDown(unsigned flags, int x, int y) {
    if (tutoPopUp_) tutoPopUp_->OnLButtonDown(flags, x, y);
}

void PuzzleScreen::OnRButtonUp(unsigned flags, int x, int y) {
    if (tutoPopUp_) tutoPopUp_->OnRButtonUp(flags, x, y);
}

void PuzzleScreen::OnRButtonDown(unsigned flags, int x, int y) {
    if (tutoPopUp_) tutoPopUp_->OnRButtonDown(flags, x, y);
}

void PuzzleScreen::OnLButtonDblClk(unsigned flags, int x, int y) {
    if (tutoPopUp_) tutoPopUp_->OnLButtonDblClk(flags, x, y);
}

void PuzzleScreen::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
    if (tutoPopUp_) tutoPopUp_->OnKeyDown(key, repeatCount, flags);
}

void PuzzleScreen::OnLButtonUp(unsigned flags, int x, int y) {
    // The help screen lies over everything and takes the click itself (it
    // plays "Clic" and answers "Play").
    if (HelpTakesLButtonUp(flags, x, y) || CardTakesLButtonUp(flags, x, y)) {
        return;
    }
    PlayMenuSound("Clic");
    CGrid* board = GetBoard();
    if (board == nullptr) {
        return;
    }
    if (menuHovered_) {
        SetCommand(command::kMenu);
        return;
    }
    // Any cell is queued, border cells too: turning finds no tile there.
    Point cell;
    if (board->PixelToCell(x, y, cell)) {
        orders_.emplace_back("Rotation90Degres", cell.x, cell.y, 0, 0, 5);
    }
}

void PuzzleScreen::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    // While the help is open the game hears no keys at all.
    if (helpScreen_ || CardTakesKeyUp(key, repeatCount, flags)) {
        return;
    }
    if (key == platform::vk::kEscape) {
        SetCommand(command::kMenu);
    }
}

void PuzzleScreen::OnMouseMove(unsigned flags, int x, int y) {
    (void)flags;
    if (tutoPopUp_) {
        return;
    }
    // The help screen does not stop the hover: the button answers the pointer
    // with its sound, and a click there still goes to the help first.
    UpdateMenuHover(x, y, resultState_ == ResultState::Playing);
}

int PuzzleScreen::GetClockStepTicks() const {
    // The level records give speeds 1 to 3 only; anything else plays as the
    // nearest of them.
    int speed = level_->clockSpeed;
    if (speed < 1) speed = 1;
    if (speed > 3) speed = 3;
    return 200 - static_cast<int>((static_cast<unsigned>(3 - speed) * 175u) >> 1);
}
