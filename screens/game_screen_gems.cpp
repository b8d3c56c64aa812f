// The gems of the three games: the flight of a collected gem to its pawn and
// the all-gems bonus once every colour is in.

#include <algorithm>

#include "board/gem.h"
#include "engine/effects/climb_and_fade.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"
#include "engine/widgets/menu_tools.h"
#include "screens/game_screen.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/score_panel.h"

using namespace game_effects;
using namespace game_layout;

namespace {

// The zoom and the climb of the two bonus pictures.
std::unique_ptr<Effect> BonusPictureEffect(int zoomDelay) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, zoomDelay));
    sequence->Add(std::make_unique<ClimbAndFade>(kBonusClimbPerTick, kBonusClimbDelay, kBonusClimbTicks));
    return sequence;
}

}  // namespace

void GameScreen::UpdateGems(FadedGems faded) {
    for (std::size_t i = gems_.size(); i-- > 0;) {
        if (!gems_[i]) {
            gems_.erase(gems_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        gems_[i]->Update();
        // A gem that has arrived stays on its pawn.
        if (!gems_[i]->IsEffectRunning()) {
            gems_[i]->DetachEffect();
        }
    }
    for (std::size_t i = fadingGems_.size(); i-- > 0;) {
        std::unique_ptr<Gem>& gem = fadingGems_[i];
        if (gem && faded == FadedGems::GoNextTick && !gem->IsEffectRunning()) {
            gem.reset();
        }
        if (gem) {
            gem->Update();
            if (faded == FadedGems::GoAtOnce && !gem->IsEffectRunning()) {
                gem.reset();
            }
        }
        if (!gem) {
            fadingGems_.erase(fadingGems_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool GameScreen::AnyGemMoving() const {
    return std::any_of(gems_.begin(), gems_.end(),
                       [](const std::unique_ptr<Gem>& gem) { return gem && gem->IsEffectRunning(); });
}

void GameScreen::TakeBoardGems(int pawnThrobDelay) {
    const std::size_t firstNew = gems_.size();
    GetBoard()->CollectGems(gems_);
    for (std::size_t i = firstNew; i < gems_.size(); ++i) {
        if (!gems_[i]) {
            continue;
        }
        Gem& gem = *gems_[i];
        const int colour = gem.GetColour();
        if (colour < 1 || colour > static_cast<int>(colourCollected_.size())) {
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(colour - 1);
        if (!colourCollected_[index]) {
            // A screen without a renderer may have no pawns: the gem flies
            // to where the first pawn would stand.
            MenuPicture* pawn = index < pawns_.size() ? pawns_[index].get() : nullptr;
            const Point at = pawn != nullptr ? pawn->GetPosition() : Point{};
            gem.BringToFront();
            gem.SetEffect(std::make_unique<EasedMove>(at.x + kGemOnPawn.x, at.y + kGemOnPawn.y, kGemFlightDelay,
                                                      kGemFlightSpeed, "Gemme", "Gemme"));
            colourCollected_[index] = 1;
            if (pawn != nullptr) {
                pawn->SetEffect(std::make_unique<Throb>(pawnThrobDelay, kThrobTicks, kThrobBeats));
            }
        } else {
            // A second gem of a colour already on its pawn fades out.
            gem.SetEffect(std::make_unique<FadeOut>(kGemFadeDelay, kGemFadeTicks));
            fadingGems_.push_back(std::move(gems_[i]));
        }
    }
}

bool GameScreen::AllColoursCollected() const {
    return std::all_of(colourCollected_.begin(), colourCollected_.end(),
                       [](unsigned char collected) { return collected != 0; });
}

bool GameScreen::ArePawnsIdle() const {
    return std::none_of(pawns_.begin(), pawns_.end(), [](const std::unique_ptr<MenuPicture>& pawn) {
        const SpriteGroup* group = pawn->GetGroup();
        return group != nullptr && (group->IsEffectRunning() || !group->HasNoEffect());
    });
}

bool GameScreen::AreBonusPicturesRunning() const {
    return gemsBonus_.IsEffectRunning() || bonusValue_.IsEffectRunning();
}

void GameScreen::GiveAllGemsBonus(int points) {
    for (const auto& pawn : pawns_) {
        // A game that does not wait for its pawns cuts short what they play.
        if (SpriteGroup* group = pawn->GetGroup()) {
            group->CancelEffect();
        }
        pawn->SetEffect(std::make_unique<Throb>(kNoDelay, kThrobTicks, kThrobBeats));
    }
    allGemsBonusGiven_ = true;
    PlayMenuSound("AllGemmes");
    if (g_Renderer != nullptr) {
        g_Renderer->BringToFront(gemsBonus_.GetSprite());
        g_Renderer->BringToFront(bonusValue_.GetSprite());
    }
    // Without a renderer the pictures have no group and take no effect.
    gemsBonus_.SetEffect(BonusPictureEffect(kGemsBonusZoomDelay));
    bonusValue_.SetEffect(BonusPictureEffect(kBonusValueZoomDelay));
    if (scorePanel_) {
        scorePanel_->Add(points);
    }
}
