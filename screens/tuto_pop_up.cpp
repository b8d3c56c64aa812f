/*
 * Runs a tutorial card as a small state machine. The constructor builds one sprite group for the
 * card and one for the hint, and Update ticks their effects and moves the state forward. A
 * left-button or Space release goes through RequestClose, which only marks the request; the next
 * Update swaps the card's effect for a fade-out and a later one reaches Closed. The other input
 * handlers pass their arguments to EmptyInputHandler.
 */
#include "screens/tuto_pop_up.h"

#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/pulse.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"
#include "platform/virtual_keys.h"
#include "screens/empty_input_handler.h"

namespace {

constexpr int kCardFadeInTicks = 10;
constexpr int kCardFadeOutTicks = 20;
// The hint waits until the card has been read for a while.
constexpr int kHintDelay = 50;
constexpr int kHintFadeInTicks = 10;
constexpr int kHintPulsePeriod = 50;
constexpr float kHintPulseAmplitude = 0.05f;

}  // namespace

TutoPopUp::TutoPopUp(const std::string& imagePath, int x, int y, bool spaceBarHint, bool offsetHint) {
    if (g_Renderer == nullptr) {
        // cardGroup_ stays null on both early returns, and that is what makes Update return at
        // once.
        closeState_ = CloseState::Closed;
        return;
    }
    cardSprite_ = MakeMenuSprite(imagePath, {x, y});
    if (cardSprite_ == 0) {
        // Nothing to show and nothing to close: the screen must not wait.
        platform::WriteDebugLine("Tutorial card missing: " + imagePath);
        closeState_ = CloseState::Closed;
        return;
    }
    cardGroup_ = std::make_unique<SpriteGroup>();
    cardGroup_->AddLayer(cardSprite_);
    cardGroup_->SetEffect(std::make_unique<FadeIn>(kNoDelay, kCardFadeInTicks, kFullOpacity, kNoOpacity));

    const std::string hintPath =
        spaceBarHint ? "Data/Images/SpaceBarTutoPopUp.png" : "Data/Images/LeftClickTutoPopUp.png";
    // For a card at (100, 50) the offset hint lands at (165, 294) and the other one at (100, 165).
    hintSprite_ = offsetHint ? MakeMenuSprite(hintPath, {x + 65, y + 244}) : MakeMenuSprite(hintPath, {x, y + 115});
    hintGroup_ = std::make_unique<SpriteGroup>();
    hintGroup_->AddLayer(hintSprite_);
    // Invisible until tick 50, in by tick 60, then breathing for as long as
    // the card lives.
    auto hintEffect = std::make_unique<Sequence>();
    hintEffect->Add(std::make_unique<FadeIn>(kHintDelay, kHintFadeInTicks, 100, 0));
    hintEffect->Add(std::make_unique<Pulse>(kHintPulsePeriod, false, kHintPulseAmplitude));
    hintGroup_->SetEffect(std::move(hintEffect));
}

TutoPopUp::~TutoPopUp() {
    // The groups go first, so that neither still lists a sprite handle that has been deleted.
    cardGroup_.reset();
    hintGroup_.reset();
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(cardSprite_);
        g_Renderer->DeleteSprite(hintSprite_);
    }
}

void TutoPopUp::Update() {
    if (!cardGroup_) {
        return;
    }
    // The count starts in the Update after the one that ended the fade-in, and reads 1 once that
    // Update is over.
    if (shown_ == 0 && !cardGroup_->IsEffectRunning()) {
        shown_ = 1;
        shownTicks_ = 0;
    }
    if (shown_ != 0) {
        ++shownTicks_;
    }
    if (closeState_ == CloseState::Requested) {
        cardGroup_->DetachEffect();
        cardGroup_->SetEffect(std::make_unique<FadeOut>(kNoDelay, kCardFadeOutTicks));
        closeState_ = CloseState::FadingOut;
    }
    // This check stands before the tick, so the card becomes Closed one Update after the tick that
    // ends the fade-out.
    if (closeState_ == CloseState::FadingOut && !cardGroup_->IsEffectRunning()) {
        closeState_ = CloseState::Closed;
    }
    cardGroup_->TickEffect();
    if (!cardGroup_->IsEffectRunning()) {
        cardGroup_->DetachEffect();
    }
    // The hint is not faded out: it goes when the owner deletes the card.
    hintGroup_->TickEffect();
}

// A request counts only while the state is Open, so further clicks during the fade-out cannot
// start it again. shown_ is set before any tick is counted, so a card still fading in refuses too.
void TutoPopUp::RequestClose() {
    // Early clicks are not remembered.
    if (shown_ != 0 && shownTicks_ >= kTicksBeforeClose && closeState_ == CloseState::Open) {
        closeState_ = CloseState::Requested;
    }
}

void TutoPopUp::OnLButtonUp(unsigned, int, int) {
    RequestClose();
}

void TutoPopUp::OnKeyUp(unsigned key, unsigned, unsigned) {
    if (key == platform::vk::kSpace) {
        RequestClose();
    }
}

void TutoPopUp::OnLButtonDown(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void TutoPopUp::OnRButtonDown(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void TutoPopUp::OnRButtonUp(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void TutoPopUp::OnLButtonDblClk(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void TutoPopUp::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
    EmptyInputHandler(key, repeatCount, flags);
}

void TutoPopUp::OnMouseMove(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}
