// A game page of the menu: the falling decorations, the page building
// itself with the player's progress, its buttons and the launch of a game.

#include "flow/master_screen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/effects/fade_in.h"
#include "engine/effects/hop.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/pulse.h"
#include "engine/effects/zoom_down.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/fade_pass.h"
#include "engine/widgets/menu_tools.h"

// Plays a game page as steps spread over ticks: step_ remembers how far a sequence has come, and
// each call does what is due and returns. The entry swaps the main page's pictures for the game's
// own, shows the player's level, then sets the state to Interactive. The hover method then keeps
// the title hopping and the buttons lit, and the launch fades the page out and leaves the command
// word. Entry and launch share step_, so the entry puts it back to 0, where the launch begins.
void MasterScreen::MoveDecorations() {
    for (MenuPicture& decoration : decorations_) {
        SpriteGroup* group = decoration.GetGroup();
        if (group == nullptr) {
            continue;
        }
        // The cap keeps the last step from overshooting, and a decoration that is already at its
        // opacity is left alone.
        if (group->GetAlpha() < kMenuDecorationOpacity) {
            group->SetAlpha(std::min(group->GetAlpha() + kMenuDecorationFadeStep, kMenuDecorationOpacity));
        }
        group->MoveBy(0, kMenuDecorationFall);
        // A restart at y = -210 with 3 pixels a tick passes the bottom edge after 327 moves, at y
        // = 771. The new x is drawn from a span 25 pixels wider than the screen on both sides, so
        // a decoration may come down partly outside it.
        if (group->GetPosition().y > kScreenHeight) {
            group->SetPosition(RandomInt(kScreenWidth + 2 * kMenuDecorationMargin) - kMenuDecorationMargin,
                               kMenuDecorationRestartY);
        }
        group->RotateStep();
    }
}

// Gives each relief letter and its shadow the same delay, so the pair moves together although the
// heights differ. Drop order 7 waits 3 * 7 + 10 = 31 ticks and hops for 20, so a round is over
// well before the next one, 200 ticks later. One letter alone carries the chime, which makes it
// sound once per round.
void MasterScreen::HopReliefTitle() {
    for (int i = 0; i < kTitleLetterCount; ++i) {
        const int delay = kTitleLetterGap * kTitleLetters[i].dropOrder + kTitleFirstDelay;
        reliefLetters_[i].SetEffect(
            std::make_unique<Hop>(kTitleHopHeight, delay, kTitleLetterTicks, i == 0 ? "Chime" : ""));
        shadowLetters_[i].SetEffect(std::make_unique<Hop>(kTitleShadowHopHeight, delay, kTitleLetterTicks));
    }
}

// Each step is a separate if, not an else branch, so a finished step can let the next one start in
// the same tick. The level is read again on each call, and the later steps rely on it giving the
// same colour step and step number as before.
void MasterScreen::RunGamePageEntry() {
    const GamePageLayout* layout = GamePage();
    if (layout == nullptr) {
        return;
    }
    const int level = LevelOfPage();
    // Level 14 gives colour step 14 / 4 = 3 and step number 14 % 4 + 1 = 3. Level 36 gives colour
    // step 9, one past the last, and is brought back to 8 with step number 5.
    int colourStep = level / kLevelsPerColourStep;
    int stepNumber = level % kLevelsPerColourStep + 1;
    if (colourStep >= kColourStepCount) {
        colourStep = kColourStepCount - 1;
        stepNumber = kEndlessStepNumber;
    }
    MenuPicture& shownStep = stepNumbers_[stepNumber - 1];

    if (step_ == 0) {
        // The old effect goes first, so that it no longer acts on the picture when the full
        // opacity and the move are set.
        const auto bringIn = [](MenuPicture& picture, const PageMove& move) {
            picture.DropEffect();
            picture.SetOpacity(100);
            picture.SetEffect(std::make_unique<MoveWithBounce>(move.target.x, move.target.y, 0, move.speed));
        };
        bringIn(reliefLogos_[layout->button], layout->logo);
        // An index of -1 means the page has no such picture and must not reach the array.
        if (layout->badge >= 0) {
            bringIn(reliefBadges_[layout->badge], layout->badgeMove);
        }
        bringIn(gameTitles_[layout->title], layout->titleMove);
        if (layout->secondTitle >= 0) {
            bringIn(gameTitles_[layout->secondTitle], layout->secondTitleMove);
        }
        HopReliefTitle();
        step_ = 1;
    }
    if (step_ == 1) {
        // A new pass is made each tick and every fading picture is stepped through it, so the step
        // ends only when the pass as a whole reports completion.
        FadePass pass;
        for (MenuPicture& picture : plainLogos_) pass.StepGroup(picture, -kPageFadeStep);
        for (MenuPicture& picture : plainBadges_) pass.StepGroup(picture, -kPageFadeStep);
        pass.StepGroup(welcome_, -kPageFadeStep);
        pass.StepGroup(nameGroup_.get(), -kPageFadeStep);
        pass.StepGroup(ifNotYou_, -kPageFadeStep);
        pass.StepGroup(clickHere_, -kPageFadeStep);
        pass.StepGroup(options_.Picture(), -kPageFadeStep);
        pass.StepGroup(quitButton_.Picture(), -kPageFadeStep);
        pass.StepSprite(ellipse_, 50);
        for (int i = 0; i < kTitleLetterCount; ++i) {
            // Read before the fade step, so the back letter also receives the flat letter's final
            // value. Once the flat letter is invisible, its back letter is no longer touched.
            const bool flatShows = flatLetters_[i].GetSpriteAlpha() > 0;
            pass.StepGroup(flatLetters_[i], -kPageFadeStep);
            if (flatShows) {
                backLetters_[i].SetOpacity(flatLetters_[i].GetOpacity());
            }
            pass.StepGroup(reliefLetters_[i], kPageFadeStep);
            shadowLetters_[i].SetOpacity(reliefLetters_[i].GetOpacity() / 2);
        }
        if (pass.IsComplete()) {
            step_ = 2;
        }
    }
    if (step_ == 2) {
        levelBar_.SetEffect(std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        for (int i = 0; i < kColourStepCount; ++i) {
            colourBoxes_[i].SetEffect(std::make_unique<FadeIn>(kColourBoxFirstDelay + kColourBoxGap * i,
                                                               kMenuFadeInTicks, kFullOpacity, kNoOpacity,
                                                               i == 0 ? "Gamme" : ""));
        }
        step_ = 3;
    }
    // The cursor waits for the middle box only. Box 4 has a delay of 20 + 5 * 4 = 40 ticks and the
    // last one 60, so the cursor appears while the later boxes are still coming in.
    if (step_ == 3 && !colourBoxes_[kColourStepCount / 2].IsEffectRunning()) {
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<PopInWobble>(kPopInTicks, kPopInWobblePeriod, kNoDelay, "Shake"));
        // For level 14 the target is x = 126 + 80 * 3 + 16 * 3 = 414, at speed 2 * 3 + 5 = 11.
        sequence->Add(std::make_unique<MoveWithBounce>(
            kLevelCursorBaseX + kColourBoxSpacing * colourStep + kLevelCursorStepWidth * stepNumber, kLevelCursorRest.y,
            kNoDelay, kCursorSpeedPerColourStep * colourStep + kCursorBaseSpeed, "", "Ting"));
        levelCursor_.SetEffect(std::move(sequence));
        step_ = 4;
    }
    if (step_ == 4 && !levelCursor_.IsEffectRunning()) {
        levelNames_[colourStep].SetEffect(
            std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        // The step number is placed relative to the level name because the names differ in width
        // and so in position.
        const Point namePosition = levelNames_[colourStep].GetPosition();
        shownStep.SetPosition({namePosition.x + kStepNumberOffset.x, namePosition.y + kStepNumberOffset.y});
        shownStep.SetEffect(
            std::make_unique<ZoomDown>(kStepZoomTicks, kStepZoomStartScale, kStepZoomDelay, "PreBom", "Bom"));

        // Kept without the upper limit used for colourStep, since a value of 9 or more is what
        // selects the endless comment. Level 14 on the Stacks page loads CommentsStacksJ.png.
        const int colourOfComment = level / kLevelsPerColourStep;
        const std::string commentPath = colourOfComment >= kColourStepCount
                                            ? std::string("Data/Images/CommentsInfinite.png")
                                            : "Data/Images/Comments" + std::string(layout->commentWord) +
                                                  std::string(kColourSteps[colourOfComment].code) + ".png";
        comment_.Create(commentPath, {0, 0});
        if (comment_.Exists()) {
            // The width is known only once the image is loaded, hence the provisional position at
            // creation. An image 600 wide lands at x = 212. Opacity 0 hides it during the 40 ticks
            // before its fade.
            const Size size = ImageSize(comment_.GetSprite());
            comment_.SetPosition({kScreenCentreX - size.width / 2, kCommentY});
            comment_.SetOpacity(0);
            comment_.SetEffect(std::make_unique<FadeIn>(kCommentFadeDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        }
        menu_.Picture().SetEffect(std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        play_.Picture().SetEffect(std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        // At level 0 the Score button stays hidden; RunGamePageHover applies the same condition.
        if (level > 0) {
            score_.Picture().SetEffect(std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
        }
        step_ = 5;
    }
    if (step_ == 5 && !shownStep.IsEffectRunning()) {
        shownStep.DropEffect();
        shownStep.SetEffect(std::make_unique<Pulse>(kStepPulsePeriod, /*synchronised=*/false, kPulseAmplitude));
        step_ = 0;
        state_ = MenuState::Interactive;
    }
}

void MasterScreen::RunGamePageHover() {
    if (tickCount_ % kTitleHopPeriod == 0) {
        HopReliefTitle();
    }
    // Each button is told on every call whether the pointer is on it, so one that the pointer has
    // left can fade back.
    menu_.CrossFade(hoverCode_ == kHoverMenu);
    play_.CrossFade(hoverCode_ == kHoverPlay);
    if (LevelOfPage() > 0) {
        score_.CrossFade(hoverCode_ == kHoverScore);
    } else {
        // Both the button and its highlight are forced to 0, so neither can show while there is no
        // progress.
        score_.Picture().SetSpriteAlpha(0);
        SetSpriteAlpha(score_.Highlight(), 0);
    }
}

void MasterScreen::RunLaunch() {
    if (step_ == 0) {
        FadePass pass;
        // The sprite is created on the first tick only; its handle is stored, and later ticks find
        // it there and raise its alpha by 25.
        if (GetLoadingSprite() == 0) {
            // Its creation is not a step of the pass.
            const SpriteHandle loading = g_Renderer->CreatePicture("Data/Images/Loading.png");
            SpriteRecord& record = g_Renderer->GetSprite(loading);
            record.x = kLoadingPosition.x;
            record.y = kLoadingPosition.y;
            record.alpha = 25;
            SetLoadingSprite(loading);
        } else {
            pass.StepSprite(GetLoadingSprite(), 25);
        }
        // Page, comment and loading picture go through the same pass, so the command waits for all
        // of them.
        FadeOutGamePage(pass, -25, 0);
        pass.StepGroup(comment_, -kPageFadeStep);
        if (pass.IsComplete()) {
            step_ = 1;
        }
    }
    if (step_ == 1) {
        // Written again on every tick until the hub replaces the menu.
        if (const GamePageLayout* layout = GamePage()) {
            SetCommand(layout->playWord);
        }
    }
}
