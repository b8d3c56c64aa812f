#include "flow/master_screen.h"

#include <algorithm>
#include <string>

#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/hop.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/pulse.h"
#include "engine/effects/zoom_down.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "flow/fade_pass.h"
#include "flow/menu_tools.h"
#include "flow/player.h"
#include "flow/welcome_letter_table.h"
#include "platform/debug_log.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kScreenCentreX = 512;
constexpr int kScreenCentreY = 384;

void LowerSpriteAlpha(SpriteHandle sprite, int amount) {
    if (g_Renderer != nullptr && sprite != 0) {
        SpriteRecord& record = g_Renderer->GetSprite(sprite);
        record.alpha = static_cast<std::uint8_t>(std::max(record.alpha - amount, 0));
    }
}

Size ImageSize(SpriteHandle sprite) {
    const SpriteRecord& record = g_Renderer->GetSprite(sprite);
    return {static_cast<int>(record.imageWidth), static_cast<int>(record.imageHeight)};
}

// The character's advance on the welcome line and whether it has a letter
// image. Only the capitals (either case in the name) and the "1" that name
// entry stores for a space have one: no other byte of a name, which comes
// from the roster file, ever becomes part of a path.
struct WelcomeGlyph {
    char imageCharacter;  // 0: no image
    int advance;
};
WelcomeGlyph GlyphOf(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return {c, kWelcomeLetterAdvances[static_cast<std::size_t>(c - 'A')]};
    }
    if (c == '1') {
        return {'1', 0};
    }
    return {0, 0};
}

constexpr int kFadeOutMenuStep = 25;
constexpr int kPageFadeStep = 10;

}  // namespace

MasterScreen::MasterScreen(Player* player, MenuPage page, bool intro)
    : Screen("MasterScreen", false),
      intro_(intro && page == MenuPage::Main),
      page_(page),
      quit_([] { platform::QuickExit(0); }) {
    if (g_Renderer != nullptr) {
        SetBackground("Data/Images/FondMaster.png");
        // A second copy one screen to the left, so that the pair scrolls without a seam.
        backgroundCopy_ = g_Renderer->CreatePicture("Data/Images/FondMaster.png");
        {
            SpriteRecord& record = g_Renderer->GetSprite(backgroundCopy_);
            record.x = -kScreenWidth;
            record.scaleX = GetBackgroundScaleX();
            record.scaleY = GetBackgroundScaleY();
        }
        ellipse_ = g_Renderer->CreatePicture("Data/Images/FondEllipse.png");
        {
            SpriteRecord& record = g_Renderer->GetSprite(ellipse_);
            record.scaleX = GetBackgroundScaleX();
            record.scaleY = GetBackgroundScaleY();
            // A menu built on a game page (after a game) shows its backdrop at once.
            record.alpha = page == MenuPage::Main ? 0 : 255;
        }

        for (MenuPicture& decoration : decorations_) {
            decoration.Create("Data/Images/GrandPionCarre.png", {0, 0});
            decoration.SetOpacity(0);
            if (SpriteGroup* group = decoration.GetGroup()) {
                group->SetScale(kDecorationScale, kDecorationScale);
                // y is drawn before x.
                const int y = RandomInt(kScreenHeight + 50) - 25;
                const int x = RandomInt(kScreenWidth + 50) - 25;
                group->SetPosition(x, y);
                group->SetAngle(static_cast<float>(RandomInt(360)));
            }
        }

        const int dropY = intro_ ? kTitleDropStartY : 0;
        for (int i = 0; i < kTitleLetterCount; ++i) {
            const TitleLetter& letter = kTitleLetters[i];
            const std::string n = std::to_string(i + 1);
            shadowLetters_[i].Create("Data/Images/Title" + n + "_Shadow.png",
                                     {letter.a.x + kShadowOffset, letter.a.y + kShadowOffset});
            shadowLetters_[i].SetOpacity(0);
        }
        for (int i = 0; i < kTitleLetterCount; ++i) {
            const TitleLetter& letter = kTitleLetters[i];
            backLetters_[i].Create("Data/Images/Title" + std::to_string(i + 1) + "_2DBack.png",
                                   {letter.b.x, intro_ ? dropY : letter.b.y});
        }
        for (int i = 0; i < kTitleLetterCount; ++i) {
            const TitleLetter& letter = kTitleLetters[i];
            flatLetters_[i].Create("Data/Images/Title" + std::to_string(i + 1) + "_2D.png",
                                   {letter.a.x, intro_ ? dropY : letter.a.y});
        }
        for (int i = 0; i < kTitleLetterCount; ++i) {
            reliefLetters_[i].Create("Data/Images/Title" + std::to_string(i + 1) + "_3D.png", kTitleLetters[i].a);
            reliefLetters_[i].SetOpacity(0);
        }
    }

    SetPlayer(player);

    if (g_Renderer != nullptr) {
        score_.Create(kScoreButton);

        levelBar_.Create("Data/Images/LevelBar.png", kLevelBarPosition);
        levelBar_.SetOpacity(0);
        for (int i = 0; i < kColourStepCount; ++i) {
            const ColourStep& colour = kColourSteps[i];
            colourBoxes_[i].Create("Data/Images/Box" + std::string(colour.name) + ".png",
                                   {kFirstColourBox.x + kColourBoxSpacing * i, kFirstColourBox.y});
            colourBoxes_[i].SetOpacity(0);
            levelNames_[i].Create("Data/Images/Level" + std::string(colour.name) + ".png",
                                  {kScreenCentreX - colour.levelNameWidth / 2, kLevelNameY});
            levelNames_[i].SetOpacity(0);
        }
        for (int i = 0; i < kStepNumberCount; ++i) {
            const std::string path = i + 1 == kEndlessStepNumber ? "Data/Images/StepNbInfinite.png"
                                                                  : "Data/Images/StepNb" + std::to_string(i + 1) + ".png";
            stepNumbers_[i].Create(path, {0, 0});
            stepNumbers_[i].SetOpacity(0);
        }
        levelCursor_.Create("Data/Images/LevelCursor.png", kLevelCursorRest);
        levelCursor_.SetOpacity(0);

        options_.Create(kOptionsButton);
        quitButton_.Create(kQuitButton);
        play_.Create(kPlayButton);
        menu_.Create(kMenuButton);

        for (int b = 0; b < kGameButtonCount; ++b) {
            plainLogos_[b].Create(kGameButtons[b].plain, kGameButtons[b].position);
            for (const TimedGame& timed : kTimedGames) {
                if (timed.button == b) {
                    plainBadges_[timed.badge].Create(kBadgeImage, kBadgePositions[timed.badge]);
                }
            }
        }
        const auto makeHidden = [](MenuPicture& picture, std::string_view path, Point position) {
            picture.Create(path, position);
            picture.SetOpacity(0);
        };
        for (const BaseGame& base : kBaseGames) {
            makeHidden(reliefLogos_[base.button], kGameButtons[base.button].relief, kGameButtons[base.button].position);
            makeHidden(gameTitles_[base.title], kGameTitles[base.title].image, kGameTitles[base.title].position);
        }
        for (const TimedGame& timed : kTimedGames) {
            makeHidden(reliefLogos_[timed.button], kGameButtons[timed.button].relief,
                       kGameButtons[timed.button].position);
            makeHidden(reliefBadges_[timed.badge], kBadgeReliefImage, kBadgePositions[timed.badge]);
            makeHidden(gameTitles_[timed.title], kGameTitles[timed.title].image, kGameTitles[timed.title].position);
            makeHidden(gameTitles_[timed.secondTitle], kGameTitles[timed.secondTitle].image,
                       kGameTitles[timed.secondTitle].position);
        }
        for (int t = 0; t < kBadgeCount; ++t) {
            makeHidden(lockedImages_[t], kLockedImages[t].image, kLockedImages[t].position);
        }
    }

    if (g_SoundManager != nullptr) {
        for (const MenuSound& sound : kMenuSounds) {
            g_SoundManager->Load(std::string(sound.file), std::string(sound.name), sound.channel);
        }
    }
}

MasterScreen::~MasterScreen() {
    if (g_SoundManager != nullptr) {
        for (const MenuSound& sound : kMenuSounds) {
            g_SoundManager->Unload(std::string(sound.name));
        }
    }
    DeleteNameLetters();
    if (g_Renderer != nullptr) {
        for (const SpriteHandle sprite : {backgroundCopy_, ellipse_}) {
            g_Renderer->DeleteSprite(sprite);
        }
    }
    // The pictures delete themselves; the base deletes the background and the
    // loading image.
}

template <typename Visit>
void MasterScreen::ForEachAnimatedPicture(Visit visit) {
    // The decorations never carry an effect.
    for (auto* letters : {&shadowLetters_, &backLetters_, &flatLetters_, &reliefLetters_}) {
        for (MenuPicture& letter : *letters) {
            visit(letter);
        }
    }
    for (MenuPicture* picture : {&welcome_, &ifNotYou_, &clickHere_, &score_.Picture(), &levelBar_, &levelCursor_,
                                 &options_.Picture(), &quitButton_.Picture(), &play_.Picture(), &menu_.Picture(),
                                 &introLogo_, &comment_}) {
        visit(*picture);
    }
    for (MenuPicture& picture : colourBoxes_) visit(picture);
    for (MenuPicture& picture : levelNames_) visit(picture);
    for (MenuPicture& picture : stepNumbers_) visit(picture);
    for (MenuPicture& picture : plainLogos_) visit(picture);
    for (MenuPicture& picture : plainBadges_) visit(picture);
    for (MenuPicture& picture : reliefLogos_) visit(picture);
    for (MenuPicture& picture : reliefBadges_) visit(picture);
    for (MenuPicture& picture : gameTitles_) visit(picture);
    for (MenuPicture& picture : lockedImages_) visit(picture);
}

void MasterScreen::UpdateEffects() {
    ForEachAnimatedPicture([](MenuPicture& picture) { picture.TickEffect(); });
    TickEffectAndDropFinished(nameGroup_.get());
}

int MasterScreen::LevelOf(PlayerMode mode) const {
    return player_ != nullptr ? player_->GetLevel(mode) : 0;
}

int MasterScreen::LevelOfPage() const {
    const GamePageLayout* layout = GamePage();
    return layout != nullptr ? LevelOf(layout->mode) : 0;
}

bool MasterScreen::IsTimedGameOpen(const TimedGame& timed) const {
    return LevelOf(timed.baseMode) > kTimedUnlockLevel;
}

void MasterScreen::GoToPage(MenuPage page) {
    page_ = page;
    state_ = MenuState::Entering;
    step_ = 0;
}

void MasterScreen::ResetState() {
    state_ = MenuState::Entering;
    step_ = 0;
}

void MasterScreen::Update() {
    ++tickCount_;
    UpdateEffects();
    if (g_Renderer == nullptr) {
        return;
    }
    AnimateBackground();
    if (page_ == MenuPage::Main) {
        if (state_ == MenuState::Entering) {
            if (!RunLogoIntro()) {
                RunMainPageEntry();
            }
        } else if (state_ == MenuState::Interactive) {
            RunMainPageHover();
        }
        return;
    }
    if (state_ != MenuState::Launching) {
        MoveDecorations();
    }
    switch (state_) {
        case MenuState::Entering:
            RunGamePageEntry();
            break;
        case MenuState::Interactive:
            RunGamePageHover();
            break;
        case MenuState::Launching:
            RunLaunch();
            break;
    }
}

void MasterScreen::AnimateBackground() {
    if (g_Renderer == nullptr) {
        return;
    }
    SpriteRecord& background = g_Renderer->GetSprite(GetBackground());
    int x = background.x + 2;
    int y = background.y;
    if (x >= kScreenWidth) {
        x = 0;
        y = 0;
    }
    background.x = x;
    background.y = y;
    SpriteRecord& copy = g_Renderer->GetSprite(backgroundCopy_);
    copy.x = x - kScreenWidth;
    copy.y = y;
}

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
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<FadeIn>(0, 50, 100, 0));
        sequence->Add(std::make_unique<FadeOut>(100, 20));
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
            const int delay = 3 * letter.dropOrder + 10;
            if (intro_) {
                // The letters drop from above the screen, three ticks apart.
                flatLetters_[i].SetSpriteAlpha(255);
                flatLetters_[i].SetEffect(
                    std::make_unique<MoveWithBounce>(letter.a.x, letter.a.y, delay, 20, i == 0 ? "Chime" : ""));
                backLetters_[i].SetSpriteAlpha(255);
                backLetters_[i].SetEffect(std::make_unique<MoveWithBounce>(letter.b.x, letter.b.y, delay, 20));
            } else {
                flatLetters_[i].SetEffect(std::make_unique<FadeIn>(0, 10, 100, 0));
                backLetters_[i].SetEffect(std::make_unique<FadeIn>(10, 10, 100, 0));
            }
        }
        step_ = 2;
    }
    if (step_ == 2 && !backLetters_[kLastLandingLetter].IsEffectRunning()) {
        step_ = 3;
    }
    if (step_ == 3) {
        if (welcome_.Exists() && nameGroup_ && ifNotYou_.Exists() && clickHere_.Exists()) {
            if (intro_) {
                const auto rise = [](Animatable& group, int y, int delay, const char* sound) {
                    group.SetAlpha(100);
                    group.SetEffect(std::make_unique<MoveWithBounce>(group.GetPosition().x, y, delay, 20, sound));
                };
                rise(*welcome_.GetGroup(), kWelcomePosition.y, 0, "Window");
                rise(*nameGroup_, kNameY, 10, "");
                rise(*ifNotYou_.GetGroup(), kIfNotYouPosition.y, 20, "");
                rise(*clickHere_.GetGroup(), kClickHerePosition.y, 30, "");
            } else {
                for (Animatable* group :
                     {static_cast<Animatable*>(welcome_.GetGroup()), static_cast<Animatable*>(nameGroup_.get()),
                      static_cast<Animatable*>(ifNotYou_.GetGroup()), static_cast<Animatable*>(clickHere_.GetGroup())}) {
                    group->SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
                }
            }
        }
        step_ = 4;
    }
    if (step_ == 4 && !clickHere_.IsEffectRunning()) {
        step_ = 5;
    }
    if (step_ == 5) {
        plainLogos_[kMonstersButton].SetEffect(std::make_unique<PopInWobble>(20, 5, 0, "Shake"));
        plainLogos_[kPuzzleButton].SetEffect(std::make_unique<PopInWobble>(20, 5, 7, "Shake"));
        plainLogos_[kTimedMonstersButton].SetEffect(std::make_unique<PopInWobble>(20, 5, 14, "Shake"));
        plainBadges_[0].SetEffect(std::make_unique<PopInWobble>(20, 5, 14));
        plainLogos_[kTimedPuzzleButton].SetEffect(std::make_unique<PopInWobble>(20, 5, 21, "Shake"));
        plainBadges_[1].SetEffect(std::make_unique<PopInWobble>(20, 5, 21));
        plainLogos_[kStacksButton].SetEffect(std::make_unique<PopInWobble>(30, 5, 35, "Shake"));
        step_ = 6;
    }
    if (step_ == 6) {
        // Each timed game's badge, relief badge and "TimeChallenge" title
        // pulse for as long as the menu stays.
        const auto startPulse = [this](const TimedGame& timed, int period) {
            plainBadges_[timed.badge].SetEffect(std::make_unique<Pulse>(period, false, 0.2f));
            reliefBadges_[timed.badge].SetEffect(std::make_unique<Pulse>(period, false, 0.2f));
            gameTitles_[timed.secondTitle].SetEffect(std::make_unique<Pulse>(period, false, 0.2f));
        };
        if (!plainBadges_[0].IsEffectRunning()) {
            startPulse(kTimedGames[0], 90);
        }
        if (!plainBadges_[1].IsEffectRunning()) {
            startPulse(kTimedGames[1], 100);
            options_.Picture().SetEffect(std::make_unique<FadeIn>(0, 10, 100, 0));
            quitButton_.Picture().SetEffect(std::make_unique<FadeIn>(0, 10, 100, 0));
            step_ = 7;
        }
    }
    if (step_ == 7 && !plainLogos_[kStacksButton].IsEffectRunning() && !options_.Picture().IsEffectRunning() &&
        !quitButton_.Picture().IsEffectRunning()) {
        step_ = 0;
        state_ = MenuState::Interactive;
        intro_ = false;
    }
}

void MasterScreen::RunMainPageHover() {
    if (tickCount_ % kTitleHopPeriod == 0) {
        for (int i = 0; i < kTitleLetterCount; ++i) {
            if (flatLetters_[i].IsEffectRunning()) {
                continue;
            }
            const int delay = 3 * kTitleLetters[i].dropOrder;
            flatLetters_[i].SetEffect(std::make_unique<Hop>(50, delay, 20, i == 0 ? "Chime" : ""));
            backLetters_[i].SetEffect(std::make_unique<Hop>(50, delay, 20));
        }
    }
    const auto stepTowards = [](int v, bool hovered) {
        return hovered ? std::min(v + kGameButtonFadeStep, 100) : std::max(v - kGameButtonFadeStep, 0);
    };
    for (const BaseGame& base : kBaseGames) {
        const int v = stepTowards(reliefLogos_[base.button].GetOpacity(), hoverCode_ == base.hover);
        reliefLogos_[base.button].SetOpacity(v);
        plainLogos_[base.button].SetOpacity(100 - v);
        gameTitles_[base.title].SetOpacity(v);
    }
    for (const TimedGame& timed : kTimedGames) {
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
        SpriteRecord& record = g_Renderer->GetSprite(clickHere_.GetSprite());
        const float scale = hovered ? kClickHereHoverScale : 1.0f;
        const Point position = hovered ? kClickHereHoverPosition : kClickHerePosition;
        record.scaleX = scale;
        record.scaleY = scale;
        record.x = position.x;
        record.y = position.y;
    }
}

void MasterScreen::MoveDecorations() {
    for (MenuPicture& decoration : decorations_) {
        SpriteGroup* group = decoration.GetGroup();
        if (group == nullptr) {
            continue;
        }
        if (group->GetAlpha() < 50) {
            group->SetAlpha(std::min(group->GetAlpha() + 10, 50));
        }
        group->MoveBy(0, 3);
        if (group->GetPosition().y > kScreenHeight) {
            group->SetPosition(RandomInt(kScreenWidth + 50) - 25, -210);
        }
        group->RotateStep();
    }
}

void MasterScreen::HopReliefTitle() {
    for (int i = 0; i < kTitleLetterCount; ++i) {
        const int delay = 3 * kTitleLetters[i].dropOrder + 10;
        reliefLetters_[i].SetEffect(std::make_unique<Hop>(50, delay, 20, i == 0 ? "Chime" : ""));
        shadowLetters_[i].SetEffect(std::make_unique<Hop>(10, delay, 20));
    }
}

void MasterScreen::RunGamePageEntry() {
    const GamePageLayout* layout = GamePage();
    if (layout == nullptr) {
        return;
    }
    const int level = LevelOfPage();
    int colourStep = level / kLevelsPerColourStep;
    int stepNumber = level % kLevelsPerColourStep + 1;
    if (colourStep >= kColourStepCount) {
        colourStep = kColourStepCount - 1;
        stepNumber = kEndlessStepNumber;
    }
    MenuPicture& shownStep = stepNumbers_[stepNumber - 1];

    if (step_ == 0) {
        const auto bringIn = [](MenuPicture& picture, const PageMove& move) {
            picture.DropEffect();
            picture.SetOpacity(100);
            picture.SetEffect(std::make_unique<MoveWithBounce>(move.target.x, move.target.y, 0, move.speed));
        };
        bringIn(reliefLogos_[layout->button], layout->logo);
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
        levelBar_.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        for (int i = 0; i < kColourStepCount; ++i) {
            colourBoxes_[i].SetEffect(std::make_unique<FadeIn>(20 + 5 * i, 20, 100, 0, i == 0 ? "Gamme" : ""));
        }
        step_ = 3;
    }
    if (step_ == 3 && !colourBoxes_[kColourStepCount / 2].IsEffectRunning()) {
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<PopInWobble>(20, 5, 0, "Shake"));
        sequence->Add(std::make_unique<MoveWithBounce>(
            kLevelCursorBaseX + kColourBoxSpacing * colourStep + kLevelCursorStepWidth * stepNumber,
            kLevelCursorRest.y, 0, 2 * colourStep + 5, "", "Ting"));
        levelCursor_.SetEffect(std::move(sequence));
        step_ = 4;
    }
    if (step_ == 4 && !levelCursor_.IsEffectRunning()) {
        levelNames_[colourStep].SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        const Point namePosition = levelNames_[colourStep].GetPosition();
        shownStep.SetPosition({namePosition.x + kStepNumberOffset.x, namePosition.y + kStepNumberOffset.y});
        shownStep.SetEffect(std::make_unique<ZoomDown>(20, 50.0f, 20, "PreBom", "Bom"));

        const int colourOfComment = level / kLevelsPerColourStep;
        const std::string commentPath =
            colourOfComment >= kColourStepCount
                ? std::string("Data/Images/CommentsInfinite.png")
                : "Data/Images/Comments" + std::string(layout->commentWord) +
                      std::string(kColourSteps[colourOfComment].code) + ".png";
        comment_.Create(commentPath, {0, 0});
        if (comment_.Exists()) {
            const Size size = ImageSize(comment_.GetSprite());
            comment_.SetPosition({kScreenCentreX - size.width / 2, kCommentY});
            comment_.SetOpacity(0);
            comment_.SetEffect(std::make_unique<FadeIn>(40, 20, 100, 0));
        }
        menu_.Picture().SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        play_.Picture().SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        if (level > 0) {
            score_.Picture().SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        }
        step_ = 5;
    }
    if (step_ == 5 && !shownStep.IsEffectRunning()) {
        shownStep.DropEffect();
        shownStep.SetEffect(std::make_unique<Pulse>(50, false, 0.2f));
        step_ = 0;
        state_ = MenuState::Interactive;
    }
}

void MasterScreen::RunGamePageHover() {
    if (tickCount_ % kTitleHopPeriod == 0) {
        HopReliefTitle();
    }
    menu_.CrossFade(hoverCode_ == kHoverMenu);
    play_.CrossFade(hoverCode_ == kHoverPlay);
    if (LevelOfPage() > 0) {
        score_.CrossFade(hoverCode_ == kHoverScore);
    } else {
        score_.Picture().SetSpriteAlpha(0);
        SetSpriteAlpha(score_.Highlight(), 0);
    }
}

void MasterScreen::RunLaunch() {
    if (step_ == 0) {
        FadePass pass;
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
        FadeOutGamePage(pass, -25, 0);
        pass.StepGroup(comment_, -kPageFadeStep);
        if (pass.IsComplete()) {
            step_ = 1;
        }
    }
    if (step_ == 1) {
        // Written again on every tick until the hub replaces the menu.
        if (const GamePageLayout* layout = GamePage()) {
            SetCommand(std::string(layout->playWord));
        }
    }
}

void MasterScreen::OnMouseMove(unsigned /*flags*/, int x, int y) {
    const int previous = hoverCode_;
    hoverCode_ = kHoverNone;
    if (page_ == MenuPage::Main) {
        struct Target {
            HitRect rect;
            HoverCode code;
        };
        const Target targets[] = {
            {kGameButtons[kStacksButton].rect, kHoverStacks},
            {kGameButtons[kMonstersButton].rect, kHoverMonsters},
            {kGameButtons[kPuzzleButton].rect, kHoverPuzzle},
            {kGameButtons[kTimedMonstersButton].rect, kHoverTimedMonsters},
            {kGameButtons[kTimedPuzzleButton].rect, kHoverTimedPuzzle},
            {kQuitButton.rect, kHoverQuit},
            {kOptionsButton.rect, kHoverOptions},
            {clickHereRect_, kHoverClickHere},
        };
        for (const Target& target : targets) {
            if (target.rect.Contains(x, y)) {
                hoverCode_ = target.code;
                break;
            }
        }
    } else if (kPlayButton.rect.Contains(x, y)) {
        hoverCode_ = kHoverPlay;
    } else if (kMenuButton.rect.Contains(x, y)) {
        hoverCode_ = kHoverMenu;
    } else if (kScoreButton.rect.Contains(x, y)) {
        hoverCode_ = kHoverScore;
    }
    if (previous == kHoverNone && hoverCode_ != kHoverNone && state_ == MenuState::Interactive) {
        PlayMenuSound("MouseOver");
    }
}

void MasterScreen::OnLButtonUp(unsigned /*flags*/, int x, int y) {
    PlayMenuSound("Clic");
    if (state_ == MenuState::Entering && intro_ && introStage_ <= 3) {
        // Ends the logo on screen at once; the next one follows on the next tick.
        introLogo_.DropEffect();
    }
    if (state_ != MenuState::Interactive) {
        return;
    }
    if (page_ == MenuPage::Main) {
        // Each test stands on its own, in this order.
        if (kGameButtons[kStacksButton].rect.Contains(x, y)) {
            GoToPage(MenuPage::Stacks);
        }
        if (kGameButtons[kPuzzleButton].rect.Contains(x, y)) {
            GoToPage(MenuPage::Puzzle);
        }
        if (kGameButtons[kMonstersButton].rect.Contains(x, y)) {
            GoToPage(MenuPage::Monsters);
        }
        if (kGameButtons[kTimedPuzzleButton].rect.Contains(x, y) && IsTimedGameOpen(kTimedGames[1])) {
            GoToPage(MenuPage::TimedPuzzle);
        }
        if (kGameButtons[kTimedMonstersButton].rect.Contains(x, y) && IsTimedGameOpen(kTimedGames[0])) {
            GoToPage(MenuPage::TimedMonsters);
        }
        if (kQuitButton.rect.Contains(x, y) && quit_) {
            quit_();
        }
        if (clickHereRect_.Contains(x, y)) {
            SetCommand("ChangePlayer");
        }
        if (hoverCode_ == kHoverOptions) {
            SetCommand("Options");
        }
    }
    if (const GamePageLayout* layout = GamePage()) {
        if (kMenuButton.rect.Contains(x, y)) {
            GoToPage(MenuPage::Main);
        }
        if (kPlayButton.rect.Contains(x, y)) {
            state_ = MenuState::Launching;
            step_ = 0;
        }
        if (kScoreButton.rect.Contains(x, y) && LevelOf(layout->mode) > 0) {
            SetCommand(std::string(layout->scoreWord));
        }
    }
}

void MasterScreen::SetPlayer(Player* player) {
    if (g_Renderer == nullptr || player == nullptr) {
        return;
    }
    player_ = player;
    const auto restingY = [this](int y) { return intro_ ? kWelcomeLineStartY : y; };
    if (!welcome_.Exists()) {
        welcome_.Create("Data/Images/Welcome.png", {kWelcomePosition.x, restingY(kWelcomePosition.y)});
    }
    SetDisplayedName(player->GetName());
    if (nameGroup_) {
        nameGroup_->SetPosition(kScreenCentreX - displayedNameWidth_ / 2, restingY(kNameY));
    }
    if (!ifNotYou_.Exists()) {
        ifNotYou_.Create("Data/Images/IfNotYou.png", {kIfNotYouPosition.x, restingY(kIfNotYouPosition.y)});
    }
    if (!clickHere_.Exists()) {
        clickHere_.Create("Data/Images/ClickHere.png", {kClickHerePosition.x, restingY(kClickHerePosition.y)});
        clickHereRect_ = kClickHereRect;
    }
}

void MasterScreen::DeleteNameLetters() {
    nameGroup_.reset();
    DeleteMenuSprites(nameLetters_);
}

void MasterScreen::SetDisplayedName(const std::string& name) {
    if (g_Renderer == nullptr || name.empty()) {
        return;
    }
    DeleteNameLetters();
    displayedName_ = name;
    nameGroup_ = std::make_unique<SpriteGroup>();
    int x = 0;
    for (const char c : name) {
        const WelcomeGlyph glyph = GlyphOf(c);
        if (glyph.imageCharacter != 0) {
            const SpriteHandle letter =
                g_Renderer->CreatePicture(std::string("Data/Images/Letter") + glyph.imageCharacter + ".png");
            SpriteRecord& record = g_Renderer->GetSprite(letter);
            record.x = x;
            record.y = 0;
            record.alpha = 0;
            if (letter != 0) {
                nameLetters_.push_back(letter);
                nameGroup_->AddLayer(letter);
            }
        }
        x += glyph.advance - kWelcomeLetterOverlap;
    }
    displayedNameWidth_ = x + kWelcomeLetterOverlap;
}

void MasterScreen::FadeOutMenu() {
    if (g_Renderer == nullptr) {
        return;
    }
    const auto lower = [](const MenuPicture& picture) { LowerSpriteAlpha(picture.GetSprite(), kFadeOutMenuStep); };
    lower(comment_);
    lower(quitButton_.Picture());
    LowerSpriteAlpha(quitButton_.Highlight(), kFadeOutMenuStep);
    lower(options_.Picture());
    LowerSpriteAlpha(options_.Highlight(), kFadeOutMenuStep);
    // The welcome image fades twice as fast as the rest.
    lower(welcome_);
    lower(welcome_);
    for (const SpriteHandle letter : nameLetters_) {
        LowerSpriteAlpha(letter, kFadeOutMenuStep);
    }
    lower(ifNotYou_);
    lower(clickHere_);
    for (auto* letters : {&shadowLetters_, &backLetters_, &flatLetters_, &reliefLetters_}) {
        for (const MenuPicture& letter : *letters) {
            lower(letter);
        }
    }
    for (const MenuPicture& picture : plainLogos_) lower(picture);
    for (const MenuPicture& picture : plainBadges_) lower(picture);
    for (const MenuPicture& picture : reliefLogos_) lower(picture);
    for (const MenuPicture& picture : reliefBadges_) lower(picture);
    for (const MenuPicture& picture : gameTitles_) lower(picture);

    options_.Picture().DropEffect();
    quitButton_.Picture().DropEffect();
    welcome_.DropEffect();
    if (nameGroup_) {
        nameGroup_->DetachEffect();
    }
    ifNotYou_.DropEffect();
    clickHere_.DropEffect();
    for (MenuPicture& picture : plainLogos_) picture.DropEffect();
    for (MenuPicture& picture : plainBadges_) picture.DropEffect();
    for (MenuPicture& picture : reliefLogos_) picture.DropEffect();
    for (MenuPicture& picture : reliefBadges_) picture.DropEffect();
    for (MenuPicture& picture : lockedImages_) picture.DropEffect();
    for (auto* letters : {&shadowLetters_, &backLetters_, &flatLetters_, &reliefLetters_}) {
        for (MenuPicture& letter : *letters) {
            letter.DropEffect();
        }
    }
    for (MenuPicture& picture : gameTitles_) picture.DropEffect();
}
