/*
 * Runs the main menu as a state machine: a page and a state (Entering, Interactive or Launching),
 * carried forward by one step on each Update. The constructor makes the buttons, logos, titles and
 * level pictures of the pages up front, so changing page only resets the state and step, and the
 * entry code then works on pictures that exist. Mouse moves record which button is under the
 * pointer; releases work the buttons only while Interactive, by changing page or state, quitting,
 * or leaving a command word for the screen's owner. The player's levels decide which timed games
 * open and whether a score button responds.
 */
#include "flow/master_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/command_words.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "flow/welcome_letter_table.h"
#include "platform/debug_log.h"
#include "player/player.h"

namespace {

// Subtracts in int and clamps before narrowing to the 8-bit alpha: 10 - 25 gives -15 and is stored
// as 0, where a plain cast would wrap round to 241 and make the sprite flash back. Handle 0 is
// skipped, so pictures that have not been made can be passed in.
void LowerSpriteAlpha(SpriteHandle sprite, int amount) {
    if (g_Renderer != nullptr && sprite != 0) {
        SpriteRecord& record = g_Renderer->GetSprite(sprite);
        record.alpha = static_cast<std::uint8_t>(std::max(record.alpha - amount, 0));
    }
}

// The character's advance on the welcome line and whether it has a letter
// image. Only the capitals (either case in the name) and the "1" that name
// entry stores for a space have one: no other byte of a name, which comes
// from the roster file, ever becomes part of a path.
struct WelcomeGlyph {
    char imageCharacter;  // 0: no image
    int advance;
};
// Compares against plain ASCII ranges instead of using the locale's letter tests, so accented
// bytes and negative char values fall through to the last return. The range checks also keep the
// table index within 0 to 25: "c" becomes "C" and reads element 2.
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

// Alpha taken off per call of FadeOutMenu: a fully opaque sprite is down to 5 after ten calls and
// gone on the eleventh. The welcome image, lowered twice per call, is gone on the sixth.
constexpr int kFadeOutMenuStep = 25;

}  // namespace

// The intro is honoured on the main page alone; a menu opened on a game page ignores the flag. The
// player pointer is kept, not copied, so the player has to outlive the screen. Without a renderer
// no picture is made, but the sounds are still loaded.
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
                // Spreads the decorations over the screen and a margin of 25 pixels around it, so
                // that some start partly outside the edges.
                group->SetScale(kDecorationScale, kDecorationScale);
                // y is drawn before x.
                const int y = RandomInt(kScreenHeight + 50) - 25;
                const int x = RandomInt(kScreenWidth + 50) - 25;
                group->SetPosition(x, y);
                group->SetAngle(static_cast<float>(RandomInt(360)));
            }
        }

        // With the intro, the back and flat letters start at the drop height, at their final x.
        // The shadow and relief letters are made at their final places in both cases and stay
        // hidden until something raises their opacity.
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

    // Comes after intro_ is set, because the welcome line's starting height depends on it.
    SetPlayer(player);

    if (g_Renderer != nullptr) {
        score_.Create(kScoreButton, kButtonFadeStep);

        levelBar_.Create("Data/Images/LevelBar.png", kLevelBarPosition);
        levelBar_.SetOpacity(0);
        // The boxes stand in a row at a fixed spacing, while the level names all share one centred
        // spot: a name 200 wide starts 100 left of the centre. Each width comes from the table, so
        // a changed image needs its entry changed too.
        for (int i = 0; i < kColourStepCount; ++i) {
            const ColourStep& colour = kColourSteps[i];
            colourBoxes_[i].Create("Data/Images/Box" + std::string(colour.name) + ".png",
                                   {kFirstColourBox.x + kColourBoxSpacing * i, kFirstColourBox.y});
            colourBoxes_[i].SetOpacity(0);
            levelNames_[i].Create("Data/Images/Level" + std::string(colour.name) + ".png",
                                  {kScreenCentreX - colour.levelNameWidth / 2, kLevelNameY});
            levelNames_[i].SetOpacity(0);
        }
        // Index i stands for step number i + 1: i = 0 loads StepNb1.png, and the number equal to
        // kEndlessStepNumber takes the infinity image instead. All are made hidden at the origin,
        // so one has to be positioned before it is shown.
        for (int i = 0; i < kStepNumberCount; ++i) {
            const std::string path = i + 1 == kEndlessStepNumber
                                         ? "Data/Images/StepNbInfinite.png"
                                         : "Data/Images/StepNb" + std::to_string(i + 1) + ".png";
            stepNumbers_[i].Create(path, {0, 0});
            stepNumbers_[i].SetOpacity(0);
        }
        levelCursor_.Create("Data/Images/LevelCursor.png", kLevelCursorRest);
        levelCursor_.SetOpacity(0);

        options_.Create(kOptionsButton, kButtonFadeStep);
        quitButton_.Create(kQuitButton, kButtonFadeStep);
        play_.Create(kPlayButton, kButtonFadeStep);
        menu_.Create(kMenuButton, kButtonFadeStep);

        // The inner search gives a plain badge to the timed games' buttons only; a button that no
        // row of kTimedGames names gets just its logo.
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
        // Each relief picture gets exactly the position of its plain one, so that either can be
        // shown in place of the other without a shift.
        for (const BaseGame& base : kBaseGames) {
            makeHidden(reliefLogos_[base.button], kGameButtons[base.button].relief, kGameButtons[base.button].position);
            makeHidden(gameTitles_[base.title], kGameTitles[base.title].image, kGameTitles[base.title].position);
        }
        // A timed game has a badge on top of its logo and a title in two parts, so it fills two
        // slots of gameTitles_ where a base game fills one.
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
        // The destructor walks the same table to unload by name, so a sound added to it is
        // released without further changes.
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

// UpdateEffects reaches the pictures' effects through this walk alone. A new picture that is to
// carry an effect must be added here, or its effect will stand still. For hover buttons only the
// plain picture is visited, since the highlight is a bare sprite without effects.
template <typename Visit>
void MasterScreen::ForEachAnimatedPicture(Visit visit) {
    // The decorations never carry an effect.
    for (auto* letters : {&shadowLetters_, &backLetters_, &flatLetters_, &reliefLetters_}) {
        for (MenuPicture& letter : *letters) {
            visit(letter);
        }
    }
    for (MenuPicture* picture :
         {&welcome_, &ifNotYou_, &clickHere_, &score_.Picture(), &levelBar_, &levelCursor_, &options_.Picture(),
          &quitButton_.Picture(), &play_.Picture(), &menu_.Picture(), &introLogo_, &comment_}) {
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
    // The name is a sprite group of its own and not a MenuPicture, so the walk above does not
    // cover it.
    TickEffectAndDropFinished(nameGroup_.get());
}

// Level 0 stands in when there is no player, which also leaves the score buttons without response.
int MasterScreen::LevelOf(PlayerMode mode) const {
    return player_ != nullptr ? player_->GetLevel(mode) : 0;
}

// The main page has no layout and so no mode of its own; it reports level 0.
int MasterScreen::LevelOfPage() const {
    const GamePageLayout* layout = GamePage();
    return layout != nullptr ? LevelOf(layout->mode) : 0;
}

// The base game's level must be above the limit: a player exactly at kTimedUnlockLevel still finds
// the timed game closed.
bool MasterScreen::IsTimedGameOpen(const TimedGame& timed) const {
    return LevelOf(timed.baseMode) > kTimedUnlockLevel;
}

// Only schedules the change: the pictures change over the following ticks, as Update runs the new
// page's entry from step 0. Until that entry reaches Interactive, clicks on the buttons are
// ignored. The hover code is left as it was until the next mouse move.
void MasterScreen::GoToPage(MenuPage page) {
    page_ = page;
    state_ = MenuState::Entering;
    step_ = 0;
}

// Plays the current page's entry again from its first step, as GoToPage(page_) would.
void MasterScreen::ResetState() {
    state_ = MenuState::Entering;
    step_ = 0;
}

// Effects advance before the page's own code runs, so that code sees their state for this tick.
// They also advance without a renderer, while everything after the check needs one.
void MasterScreen::Update() {
    ++tickCount_;
    UpdateEffects();
    if (g_Renderer == nullptr) {
        return;
    }
    AnimateBackground();
    if (page_ == MenuPage::Main) {
        if (state_ == MenuState::Entering) {
            // While the logo intro returns true it takes the whole tick; the page entry starts in
            // the same tick in which it first returns false.
            if (!RunLogoIntro()) {
                RunMainPageEntry();
            }
        } else if (state_ == MenuState::Interactive) {
            RunMainPageHover();
        }
        return;
    }
    // The decorations move on game pages only, and this call stops once a launch begins.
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

// Moves both pictures right by 2 per tick, with the copy always one screen width behind. When x
// reaches kScreenWidth the copy would stand at 0, just where the background stands after the
// reset, so the jump back cannot be seen.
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

// Hovering is tracked in every state, so the code is already right when a page becomes interactive
// under a resting mouse. The first rectangle that contains the point wins, so the order of the
// targets matters wherever two overlap.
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
    // Sounds only when the pointer comes from empty space: sliding straight from one button onto
    // another stays silent, and so does any move during an entry or a launch.
    if (previous == kHoverNone && hoverCode_ != kHoverNone && state_ == MenuState::Interactive) {
        PlayMenuSound("MouseOver");
    }
}

// The click sound belongs to every release, even one that hits nothing or comes while the buttons
// are not yet active.
void MasterScreen::OnLButtonUp(unsigned /*flags*/, int x, int y) {
    PlayMenuSound("Clic");
    if (state_ == MenuState::Entering && intro_ && introStage_ <= 3) {
        // Ends the logo on screen at once; the next one follows on the next tick.
        introLogo_.DropEffect();
    }
    // Keeps a second click from restarting an entry or a launch that is under way.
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
        // The indexes here and below rely on the order of kTimedGames: element 1 must be the timed
        // Puzzle game and element 0 the timed Monsters game. Reordering that table would make each
        // button check the other game's unlock level.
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
            SetCommand(command::kChangePlayer);
        }
        // Goes by the button found at the last mouse move, not by the position of this release as
        // the tests above do.
        if (hoverCode_ == kHoverOptions) {
            SetCommand(command::kOptions);
        }
    }
    // The page is read again here, after the tests above may have changed it, so a click that has
    // just opened a game page is also tested against that page's buttons.
    if (const GamePageLayout* layout = GamePage()) {
        if (kMenuButton.rect.Contains(x, y)) {
            GoToPage(MenuPage::Main);
        }
        if (kPlayButton.rect.Contains(x, y)) {
            // No command word is left at this point; Update runs the launch tick by tick from step
            // 0.
            state_ = MenuState::Launching;
            step_ = 0;
        }
        // A player at level 0 in this mode has no scores to open, so the click does nothing. The
        // layout was fetched before the menu test, so it still describes the page that was
        // clicked.
        if (kScoreButton.rect.Contains(x, y) && LevelOf(layout->mode) > 0) {
            SetCommand(layout->scoreWord);
        }
    }
}

// May be called again when the player changes: the fixed parts of the welcome line are made once
// and kept, and only the name is rebuilt. A null player is ignored and leaves the earlier one in
// place.
void MasterScreen::SetPlayer(Player* player) {
    if (g_Renderer == nullptr || player == nullptr) {
        return;
    }
    player_ = player;
    // While intro_ is set, new parts of the line are placed at the intro's starting height instead
    // of their resting one.
    const auto restingY = [this](int y) { return intro_ ? kWelcomeLineStartY : y; };
    if (!welcome_.Exists()) {
        welcome_.Create("Data/Images/Welcome.png", {kWelcomePosition.x, restingY(kWelcomePosition.y)});
    }
    SetDisplayedName(player->GetName());
    if (nameGroup_) {
        // Must follow SetDisplayedName, which measures the width used for centring: a name 65 wide
        // starts 32 left of the centre.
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

// The group goes first, so that it never holds handles of sprites already deleted.
void MasterScreen::DeleteNameLetters() {
    nameGroup_.reset();
    DeleteMenuSprites(nameLetters_);
}

// Builds the name from one sprite per letter. An empty name returns before anything is deleted, so
// the letters on screen stay.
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
            // Letters are made invisible, so a new name does not appear until its opacity is
            // raised.
            record.alpha = 0;
            // Handle 0 means no sprite, so it enters neither the list to delete nor the group.
            if (letter != 0) {
                nameLetters_.push_back(letter);
                nameGroup_->AddLayer(letter);
            }
        }
        x += glyph.advance - kWelcomeLetterOverlap;
    }
    // The loop takes off an overlap after the last letter too, and this puts it back. With
    // advances of 40 and 30 and an overlap of 5, the letters stand at 0 and 35, x ends at 60 and
    // the width is 65.
    displayedNameWidth_ = x + kWelcomeLetterOverlap;
}

// One step of the fade, to be called on successive ticks until the sprites reach 0. It lowers the
// sprites' alpha directly and keeps no counter, so calling it again after the end changes nothing.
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

    // Drops the effects as well, so that none still running goes on changing these pictures during
    // the fade.
    options_.Picture().DropEffect();
    quitButton_.Picture().DropEffect();
    welcome_.DropEffect();
    // A player whose name was never built has no group, unlike the pictures, which are members and
    // can be called at any time.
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
