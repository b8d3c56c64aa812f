// The main page of the menu: the logo intro, the page building itself and
// its buttons while it waits for a choice.

#include "flow/master_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/hop.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/pulse.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/fade_pass.h"
#include "engine/widgets/menu_tools.h"

// introStage_ counts through the logos: 0 shows the first, 1 waits for it and shows the second, 2
// waits for that and removes it, 3 is over. Returns true while a logo still holds the screen. The
// checks fall through, so a logo that could not be made is passed over within the same call.
bool MasterScreen::RunLogoIntro() {
    if (!intro_ || introStage_ >= 3) {
        return false;
    }
    const auto showLogo = [this](std::string_view path) {
        introLogo_.Create(path, {0, 0});
        if (!introLogo_.Exists()) {
            return;
        }
        const Size size = ImageSize(introLogo_.GetSprite());
        introLogo_.SetPosition({kScreenCentreX - size.width / 2, kScreenCentreY - size.height / 2});
        // The sequence plays its effects in turn, and the fade-out's stay time holds the logo
        // between the two fades. The stage checks wait until the whole of it has run.
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<FadeIn>(kNoDelay, kIntroLogoFadeInTicks, kFullOpacity, kNoOpacity));
        sequence->Add(std::make_unique<FadeOut>(kIntroLogoStayTicks, kIntroLogoFadeOutTicks));
        introLogo_.SetEffect(std::move(sequence));
    };
    if (introStage_ == 0) {
        showLogo(kIntroLogos[0]);
        introStage_ = 1;
    }
    if (introStage_ == 1 && !introLogo_.IsEffectRunning()) {
        showLogo(kIntroLogos[1]);
        introStage_ = 2;
    }
    if (introStage_ == 2 && !introLogo_.IsEffectRunning()) {
        introLogo_.Destroy();
        introStage_ = 3;
    }
    return introStage_ < 3;
}

void MasterScreen::HideHighlights() {
    for (const SpriteHandle highlight :
         {play_.Highlight(), menu_.Highlight(), score_.Highlight(), quitButton_.Highlight(), options_.Highlight()}) {
        SetSpriteAlpha(highlight, 0);
    }
}

// Takes the game page one step down; the caller runs it once a tick and asks the pass whether
// everything has gone. The decoration and ellipse steps keep their sign, so a fade-out needs
// negative ones, and an ellipse step of 0 leaves the ellipse out.
void MasterScreen::FadeOutGamePage(FadePass& pass, int decorationStep, int ellipseStep) {
    for (MenuPicture& decoration : decorations_) {
        pass.StepPictureSprite(decoration, decorationStep);
    }
    if (ellipseStep != 0) {
        pass.StepSprite(ellipse_, ellipseStep);
    }
    for (MenuPicture& picture : reliefLogos_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : reliefBadges_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : lockedImages_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : reliefLetters_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : shadowLetters_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : gameTitles_) pass.StepGroup(picture, -kPageFadeStep);
    pass.StepGroup(levelBar_, -kPageFadeStep);
    pass.StepGroup(levelCursor_, -kPageFadeStep);
    for (MenuPicture& picture : colourBoxes_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : levelNames_) pass.StepGroup(picture, -kPageFadeStep);
    for (MenuPicture& picture : stepNumbers_) {
        // The pulse of the shown step number would fight the fade.
        if (picture.GetSpriteAlpha() > 0) {
            picture.DropEffect();
        }
        pass.StepGroup(picture, -kPageFadeStep);
    }
    pass.StepGroup(play_.Picture(), -kPageFadeStep);
    pass.StepGroup(menu_.Picture(), -kPageFadeStep);
    pass.StepGroup(score_.Picture(), -kPageFadeStep);
    HideHighlights();
}

// Restores places only, not opacity or effects. It has to run after any fade-out of the game page
// and before new effects start, or the jump would show.
void MasterScreen::PutBackMainLayout() {
    levelCursor_.SetPosition(kLevelCursorRest);
    for (int b = 0; b < kGameButtonCount; ++b) {
        reliefLogos_[b].SetPosition(kGameButtons[b].position);
    }
    for (int t = 0; t < kGameTitleCount; ++t) {
        gameTitles_[t].SetPosition(kGameTitles[t].position);
    }
    for (int badge = 0; badge < kBadgeCount; ++badge) {
        reliefBadges_[badge].SetPosition(kBadgePositions[badge]);
    }
}

// Builds the main page, with step_ keeping its place between ticks. Steps 0, 2, 4 and 7 wait for
// something to end, 1, 3 and 5 start effects and move on, and 6 does both. The ifs stand in rising
// order, so one call can run through several steps. With intro_ set the title and welcome lines
// move into place; otherwise they fade in after the old page.
void MasterScreen::RunMainPageEntry() {
    if (step_ == 0) {
        if (intro_) {
            step_ = 1;
        } else {
            // The endless pulses of the timed games' badges and titles end here.
            for (MenuPicture& badge : plainBadges_) badge.DropEffect();
            for (MenuPicture& badge : reliefBadges_) badge.DropEffect();
            gameTitles_[4].DropEffect();
            gameTitles_[6].DropEffect();
            comment_.DropEffect();
            FadePass pass;
            FadeOutGamePage(pass, -25, -50);
            if (comment_.Exists()) {
                pass.StepPictureSprite(comment_, -kPageFadeStep);
            }
            if (pass.IsComplete()) {
                step_ = 1;
            }
        }
    }
    if (step_ == 1) {
        PutBackMainLayout();
        for (int i = 0; i < kTitleLetterCount; ++i) {
            const TitleLetter& letter = kTitleLetters[i];
            // Letters start by dropOrder, not by array order: one with dropOrder 2 waits two gaps
            // longer than one with 0. Both layers of a letter get the same delay, so they fall
            // together.
            const int delay = kTitleLetterGap * letter.dropOrder + kTitleFirstDelay;
            if (intro_) {
                // The letters drop from above the screen, three ticks apart.
                flatLetters_[i].SetSpriteAlpha(255);
                flatLetters_[i].SetEffect(std::make_unique<MoveWithBounce>(letter.a.x, letter.a.y, delay,
                                                                           kTitleLetterTicks, i == 0 ? "Chime" : ""));
                backLetters_[i].SetSpriteAlpha(255);
                backLetters_[i].SetEffect(
                    std::make_unique<MoveWithBounce>(letter.b.x, letter.b.y, delay, kTitleLetterTicks));
            } else {
                flatLetters_[i].SetEffect(
                    std::make_unique<FadeIn>(kNoDelay, kTitleFadeTicks, kFullOpacity, kNoOpacity));
                // The back letters follow once the flat ones are in.
                backLetters_[i].SetEffect(
                    std::make_unique<FadeIn>(kTitleFadeTicks, kTitleFadeTicks, kFullOpacity, kNoOpacity));
            }
        }
        step_ = 2;
    }
    // One back letter stands for the whole title. In the fade all back letters share one delay and
    // length, so any would do; in the drop it has to be the one that lands last.
    if (step_ == 2 && !backLetters_[kLastLandingLetter].IsEffectRunning()) {
        step_ = 3;
    }
    if (step_ == 3) {
        // The four lines come in together or not at all. If one is missing no effect is set here,
        // and step 4 then passes at once.
        if (welcome_.Exists() && nameGroup_ && ifNotYou_.Exists() && clickHere_.Exists()) {
            if (intro_) {
                const auto rise = [](Animatable& group, int y, int delay, const char* sound) {
                    group.SetAlpha(100);
                    group.SetEffect(
                        std::make_unique<MoveWithBounce>(group.GetPosition().x, y, delay, kWelcomeRiseSpeed, sound));
                };
                rise(*welcome_.GetGroup(), kWelcomePosition.y, kNoDelay, "Window");
                rise(*nameGroup_, kNameY, kWelcomeLineGap, "");
                rise(*ifNotYou_.GetGroup(), kIfNotYouPosition.y, 2 * kWelcomeLineGap, "");
                rise(*clickHere_.GetGroup(), kClickHerePosition.y, 3 * kWelcomeLineGap, "");
            } else {
                for (Animatable* group :
                     {static_cast<Animatable*>(welcome_.GetGroup()), static_cast<Animatable*>(nameGroup_.get()),
                      static_cast<Animatable*>(ifNotYou_.GetGroup()),
                      static_cast<Animatable*>(clickHere_.GetGroup())}) {
                    group->SetEffect(std::make_unique<FadeIn>(kNoDelay, kMenuFadeInTicks, kFullOpacity, kNoOpacity));
                }
            }
        }
        step_ = 4;
    }
    // clickHere_ starts last in the rise and level with the others in the fade, so it alone is
    // waited for.
    if (step_ == 4 && !clickHere_.IsEffectRunning()) {
        step_ = 5;
    }
    if (step_ == 5) {
        const auto popIn = [](int ticks, int delay, const char* sound) {
            return std::make_unique<PopInWobble>(ticks, kPopInWobblePeriod, delay, sound);
        };
        plainLogos_[kMonstersButton].SetEffect(popIn(kPopInTicks, kMonstersPopInDelay, "Shake"));
        plainLogos_[kPuzzleButton].SetEffect(popIn(kPopInTicks, kPuzzlePopInDelay, "Shake"));
        plainLogos_[kTimedMonstersButton].SetEffect(popIn(kPopInTicks, kTimedMonstersPopInDelay, "Shake"));
        // A badge takes the delay and length of its logo, so the pair pops in as one; the badge
        // stays silent so that the sound is not doubled.
        plainBadges_[0].SetEffect(popIn(kPopInTicks, kTimedMonstersPopInDelay, ""));
        plainLogos_[kTimedPuzzleButton].SetEffect(popIn(kPopInTicks, kTimedPuzzlePopInDelay, "Shake"));
        plainBadges_[1].SetEffect(popIn(kPopInTicks, kTimedPuzzlePopInDelay, ""));
        plainLogos_[kStacksButton].SetEffect(popIn(kStacksPopInTicks, kStacksPopInDelay, "Shake"));
        step_ = 6;
    }
    if (step_ == 6) {
        // Each timed game's badge, relief badge and "TimeChallenge" title
        // pulse for as long as the menu stays.
        const auto startPulse = [this](const TimedGame& timed, int period) {
            const auto pulse = [period] {
                return std::make_unique<Pulse>(period, /*synchronised=*/false, kPulseAmplitude);
            };
            plainBadges_[timed.badge].SetEffect(pulse());
            reliefBadges_[timed.badge].SetEffect(pulse());
            gameTitles_[timed.secondTitle].SetEffect(pulse());
        };
        // The pulse does not end, so once badge 0 has it later ticks do not restart it while step
        // 6 waits for badge 1. That holds only as long as kTimedGames[0] names badge 0.
        if (!plainBadges_[0].IsEffectRunning()) {
            startPulse(kTimedGames[0], kTimedMonstersPulsePeriod);
        }
        if (!plainBadges_[1].IsEffectRunning()) {
            startPulse(kTimedGames[1], kTimedPuzzlePulsePeriod);
            options_.Picture().SetEffect(
                std::make_unique<FadeIn>(kNoDelay, kCornerButtonFadeInTicks, kFullOpacity, kNoOpacity));
            quitButton_.Picture().SetEffect(
                std::make_unique<FadeIn>(kNoDelay, kCornerButtonFadeInTicks, kFullOpacity, kNoOpacity));
            step_ = 7;
        }
    }
    if (step_ == 7 && !plainLogos_[kStacksButton].IsEffectRunning() && !options_.Picture().IsEffectRunning() &&
        !quitButton_.Picture().IsEffectRunning()) {
        step_ = 0;
        state_ = MenuState::Interactive;
        // From here on RunLogoIntro returns at once, and a later entry takes the fade path, again
        // from step 0.
        intro_ = false;
    }
}

// One tick of the waiting page. No hover progress is stored apart: the opacity a picture has now
// is how far its cross-fade has come, and hoverCode_ only decides which way it goes.
void MasterScreen::RunMainPageHover() {
    if (tickCount_ % kTitleHopPeriod == 0) {
        for (int i = 0; i < kTitleLetterCount; ++i) {
            // A letter still in motion skips this round, so its effect is not replaced halfway.
            // The flat layer is asked for both, since both get their hops together.
            if (flatLetters_[i].IsEffectRunning()) {
                continue;
            }
            const int delay = kTitleLetterGap * kTitleLetters[i].dropOrder;
            flatLetters_[i].SetEffect(
                std::make_unique<Hop>(kTitleHopHeight, delay, kTitleLetterTicks, i == 0 ? "Chime" : ""));
            backLetters_[i].SetEffect(std::make_unique<Hop>(kTitleHopHeight, delay, kTitleLetterTicks));
        }
    }
    // One step towards 100 or 0, stopped at the end: with a step of 10, a hovered 95 becomes 100
    // and an unhovered 5 becomes 0.
    const auto stepTowards = [](int v, bool hovered) {
        return hovered ? std::min(v + kGameButtonFadeStep, 100) : std::max(v - kGameButtonFadeStep, 0);
    };
    for (const BaseGame& base : kBaseGames) {
        const int v = stepTowards(reliefLogos_[base.button].GetOpacity(), hoverCode_ == base.hover);
        // The two logos are kept adding up to 100: at v = 30 the relief logo has 30 and the plain
        // one 70.
        reliefLogos_[base.button].SetOpacity(v);
        plainLogos_[base.button].SetOpacity(100 - v);
        gameTitles_[base.title].SetOpacity(v);
    }
    for (const TimedGame& timed : kTimedGames) {
        // Progress is read back from the plain logo because that is set whether the game is open
        // or locked; a locked game leaves its relief logo untouched.
        const int v = stepTowards(100 - plainLogos_[timed.button].GetOpacity(), hoverCode_ == timed.hover);
        if (IsTimedGameOpen(timed)) {
            reliefLogos_[timed.button].SetOpacity(v);
            reliefBadges_[timed.badge].SetOpacity(v);
            gameTitles_[timed.title].SetOpacity(v);
            gameTitles_[timed.secondTitle].SetOpacity(v);
        } else {
            lockedImages_[timed.badge].SetOpacity(v);
        }
        plainLogos_[timed.button].SetOpacity(100 - v);
        plainBadges_[timed.badge].SetOpacity(100 - v);
    }
    options_.CrossFade(hoverCode_ == kHoverOptions);
    quitButton_.CrossFade(hoverCode_ == kHoverQuit);
    if (clickHere_.Exists() && clickHere_.GetSprite() != 0) {
        const bool hovered = hoverCode_ == kHoverClickHere;
        // Written on every tick, hovered or not, so leaving the line brings back scale 1 and the
        // normal place. Scale and position must change together.
        SpriteRecord& record = g_Renderer->GetSprite(clickHere_.GetSprite());
        const float scale = hovered ? kClickHereHoverScale : 1.0f;
        const Point position = hovered ? kClickHereHoverPosition : kClickHerePosition;
        record.scaleX = scale;
        record.scaleY = scale;
        record.x = position.x;
        record.y = position.y;
    }
}
