/*
 * Lets the user pick a name from the roster or type a new one. OnMouseMove only records hover
 * flags, OnLButtonUp acts on those flags and not on its own coordinates, and Update moves effects,
 * positions and alphas towards what the flags and the modes choosing_ and entering_ ask for. A
 * roster step keeps the shown and the incoming name side by side until both effects end. PressOk
 * merely requests the closing, which UpdateClosing carries through closeStage_ to done_.
 */
#include "flow/choose_player_screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/slide_and_fold.h"
#include "engine/effects/unfold_and_slide.h"
#include "engine/glyph_text.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "engine/sound_manager.h"
#include "engine/widgets/fade_pass.h"
#include "engine/widgets/menu_tools.h"
#include "flow/roster_format.h"
#include "player/player.h"

namespace {

// The typed name while nothing has been typed.
constexpr const char* kEmptyEntry = "new";
// The name an empty entry is saved under.
constexpr const char* kDefaultName = "player";
// What a Space stores in a name; the name images show it as a gap.
constexpr char kSpaceCharacter = '1';
// Letter keys stop here; Space goes on up to the longest name the roster keeps.
constexpr std::size_t kMaxTypedLetters = 6;

void PlaceSprite(SpriteHandle sprite, Point position, float scale) {
    if (sprite == 0) {
        return;
    }
    SpriteRecord& record = g_Renderer->GetSprite(sprite);
    record.x = position.x;
    record.y = position.y;
    record.scaleX = scale;
    record.scaleY = scale;
}

bool IsEffectRunning(const SpriteGroup* group) {
    return group != nullptr && group->IsEffectRunning();
}

}  // namespace

ChoosePlayerScreen::ChoosePlayerScreen(Roster& roster) : roster_(&roster) {
    if (g_Renderer != nullptr) {
        frame_ = MakeMenuSprite("Data/Images/CadreJeuPuzzle.png", kChoiceFramePosition, false);
        title_ = MakeMenuSprite("Data/Images/ChoosePlayer.png", kChoiceTitlePosition, false);
        editBox_ = MakeMenuSprite("Data/Images/EditBox.png", kChoiceEditBoxPosition, false);
        panelGroup_ = std::make_unique<SpriteGroup>();
        for (const SpriteHandle sprite : {frame_, title_, editBox_}) {
            panelGroup_->AddLayer(sprite);
        }
        panelGroup_->SetEffect(std::make_unique<MoveWithBounce>(kChoicePanelLanding.x, kChoicePanelLanding.y, 0,
                                                                kChoicePanelSpeed, "Window"));

        upArrow_.Create("Data/Images/ArrowUp.png", kArrowUpPosition);
        downArrow_.Create("Data/Images/ArrowDown.png", kArrowDownPosition);
        newName_.Create("Data/Images/EnterNewName.png", kNewNamePosition);
        newNameHighlight_ = MakeMenuSprite("Data/Images/EnterNewNamePopUp.png", kNewNamePosition, true);
        ok_.Create("Data/Images/ButtonOK.png", kChoiceOkPosition);
        okHighlight_ = MakeMenuSprite("Data/Images/ButtonOKPopUp.png", kChoiceOkHighlightPosition, true);

        for (int i = 0; i < kKeyCount; ++i) {
            const std::string letter(1, static_cast<char>('a' + i));
            // Key 'i' is index 8, so column 2 and row 1: its centre is 262 + 200 = 462 and its top
            // 265 + 67 = 332.
            const int cx = kFirstKeyCentreX + kKeyColumnSpacing * (i % kKeysPerRow);
            const int top = kFirstKeyTop + kKeyRowSpacing * (i / kKeysPerRow);
            // A short letter stands 10 px lower than a tall one, as in a
            // name, so that the letters of a row share their baseline.
            keyPositions_[i] = {cx - GetLetterSize(letter).width / 2,
                                top + kTallLetterClass - LetterHeightClass(letter)};
            // 98 pixels wide at a spacing of 100 and 65 high at 67, so neighbouring keys never
            // overlap and one click types at most one letter.
            keyRects_[i] = {cx - kKeyHalfWidth, top, cx + kKeyHalfWidth, top + kKeyHeight};
            keys_[i] = MakeMenuSprite("Data/Images/NameLetter" + letter + ".png", keyPositions_[i], true);
        }
        space_ = MakeMenuSprite("Data/Images/NameLetterSpace.png", kSpacePosition, true);
        delete_ = MakeMenuSprite("Data/Images/NameLetterDelete.png", kDeletePosition, true);

        if (!roster_->empty()) {
            choosing_ = true;
            typedName_.clear();
        } else {
            entering_ = true;
            typedName_ = kEmptyEntry;
        }
        BuiltName built = BuildName(choosing_ ? (*roster_)[0]->GetName() : typedName_);
        nameGroup_ = std::move(built.group);
        nameLetters_ = std::move(built.letters);
        const int x = kChoiceNameCentreX - built.size.width / 2;
        // The name drops in with the panel.
        nameGroup_->SetPosition(x, kChoiceEditBoxPosition.y);
        nameGroup_->SetRelativeAlpha(100);
        // The base minus the height keeps y plus height fixed: a name 40 high lands at 162, one 30
        // high at 172, both ending at 202.
        nameGroup_->SetEffect(
            std::make_unique<MoveWithBounce>(x, kDroppedNameBase - built.size.height, 0, kChoicePanelSpeed));
    }
    if (g_SoundManager != nullptr) {
        g_SoundManager->Load("Data/Sounds/Bad.wav", "Bad", 4);
        g_SoundManager->Load("Data/Sounds/Ting.wav", "Ting", 2);
    }
}

ChoosePlayerScreen::~ChoosePlayerScreen() {
    if (g_SoundManager != nullptr) {
        g_SoundManager->Unload("Bad");
        g_SoundManager->Unload("Ting");
    }
    DeleteShownName();
    DeleteIncomingName();
    panelGroup_.reset();
    if (g_Renderer != nullptr) {
        for (const SpriteHandle sprite : {frame_, title_, editBox_, newNameHighlight_, okHighlight_, space_, delete_}) {
            g_Renderer->DeleteSprite(sprite);
        }
        for (const SpriteHandle key : keys_) {
            g_Renderer->DeleteSprite(key);
        }
    }
}

ChoosePlayerScreen::BuiltName ChoosePlayerScreen::BuildName(const std::string& name) {
    BuiltName built;
    built.group = std::make_unique<SpriteGroup>();
    built.size = MakeNameSprites(name, built.group.get(), &built.letters, &built.tallest, 1.0f);
    return built;
}

void ChoosePlayerScreen::DeleteShownName() {
    nameGroup_.reset();
    DeleteMenuSprites(nameLetters_);
}

void ChoosePlayerScreen::DeleteIncomingName() {
    incomingGroup_.reset();
    DeleteMenuSprites(incomingLetters_);
}

// Puts the name up at once, without an effect. The base is 202 after the new-name button and 201
// after a key, from which the name's height is taken.
void ChoosePlayerScreen::ShowTypedName(int base) {
    DeleteShownName();
    BuiltName built = BuildName(typedName_);
    nameGroup_ = std::move(built.group);
    nameLetters_ = std::move(built.letters);
    nameGroup_->SetPosition(kChoiceNameCentreX - built.size.width / 2, base - built.size.height);
    nameGroup_->SetRelativeAlpha(100);
}

void ChoosePlayerScreen::UpdateEffects() {
    TickEffectAndDropFinished(panelGroup_.get());
    upArrow_.TickEffect();
    downArrow_.TickEffect();
    newName_.TickEffect();
    ok_.TickEffect();
    TickEffectAndDropFinished(nameGroup_.get());
    TickEffectAndDropFinished(incomingGroup_.get());
}

// True for any running effect of the panel group, so it covers the drop at the start as well as
// the fade-out at the end.
bool ChoosePlayerScreen::IsPanelMoving() const {
    return IsEffectRunning(panelGroup_.get());
}

// Decides only how OK is drawn. Hover and click do not ask it, so OK on an untouched entry still
// reaches PressOk, which then uses the default name.
bool ChoosePlayerScreen::IsOkOffered() const {
    return choosing_ || (entering_ && typedName_ != kEmptyEntry && !typedName_.empty());
}

void ChoosePlayerScreen::Update() {
    if (g_Renderer == nullptr) {
        return;
    }
    UpdateEffects();

    UpdateClosing();
    if (closeStage_ != CloseStage::Open) {
        return;
    }

    // Happens once, on the first tick with the panel at rest; shown_ blocks a restart. The
    // keyboard needs no effect here, as UpdateKeyboard fades it in.
    if (!IsPanelMoving() && !shown_) {
        for (MenuPicture* control : {&upArrow_, &downArrow_}) {
            control->SetEffect(std::make_unique<FadeIn>(kNoDelay, kChoiceControlsFadeTicks, kFullOpacity, kNoOpacity));
        }
        if (choosing_) {
            newName_.SetEffect(std::make_unique<FadeIn>(kNoDelay, kChoiceControlsFadeTicks, kFullOpacity, kNoOpacity));
        }
        shown_ = true;
    }
    // The up arrow stands for the other controls, whose fades start on the same tick with the same
    // length. Until it ends, the functions below are not run.
    if (IsPanelMoving() || upArrow_.IsEffectRunning()) {
        return;
    }

    UpdateOkButton();
    UpdateArrows();
    UpdateNewNameButton();
    UpdateKeyboard();
    FinishRosterStep();
}

// The stages after OK: the controls fade, then the panel, then the choice is done.
void ChoosePlayerScreen::UpdateClosing() {
    // Each stage is a separate test, not an else, so one call can pass through several stages. The
    // panel, OK and arrows fade through group effects started here, while the keys and highlights
    // begin their alpha steps in the same tick.
    if (closeStage_ == CloseStage::Requested && !IsPanelMoving()) {
        for (Animatable* group :
             {static_cast<Animatable*>(panelGroup_.get()), static_cast<Animatable*>(ok_.GetGroup()),
              static_cast<Animatable*>(upArrow_.GetGroup()), static_cast<Animatable*>(downArrow_.GetGroup())}) {
            if (group != nullptr) {
                group->SetEffect(std::make_unique<FadeOut>(kNoDelay, kChoiceControlsFadeTicks));
            }
        }
        for (SpriteGroup* name : {nameGroup_.get(), incomingGroup_.get()}) {
            if (name != nullptr) {
                name->DetachEffect();
                name->SetEffect(std::make_unique<FadeOut>(kNoDelay, kChoiceControlsFadeTicks));
            }
        }
        closeStage_ = CloseStage::FadingControls;
    }
    if (closeStage_ == CloseStage::FadingControls) {
        // A new pass each tick, since its flag is never reset. A key at 255 is at 5 after ten
        // steps, and the eleventh is clamped to 0; sprites already at 0 do not hold the stage up.
        FadePass pass;
        for (const SpriteHandle key : keys_) {
            pass.StepSprite(key, -kChoiceFadeStep);
        }
        for (const SpriteHandle sprite : {space_, delete_, okHighlight_, newName_.GetSprite(), newNameHighlight_}) {
            pass.StepSprite(sprite, -kChoiceFadeStep);
        }
        if (pass.IsComplete()) {
            closeStage_ = CloseStage::WaitingForPanel;
        }
    }
    // The panel's effect is now its fade-out, so the choice counts as done only when both that and
    // the alpha steps are over.
    if (closeStage_ == CloseStage::WaitingForPanel && !IsPanelMoving()) {
        done_ = true;
        closeStage_ = CloseStage::Closed;
    }
}

// OK cross-fades with its highlight while it is offered; otherwise both fade out.
void ChoosePlayerScreen::UpdateOkButton() {
    int a = ok_.GetSpriteAlpha();
    if (IsOkOffered()) {
        a = hover_[kOk] ? std::max(a - kChoiceFadeStep, 0) : std::min(a + kChoiceFadeStep, 255);
        ok_.SetSpriteAlpha(a);
        SetSpriteAlpha(okHighlight_, 255 - a);
    } else {
        a = std::max(a - kChoiceFadeStep, 0);
        ok_.SetSpriteAlpha(a);
        SetSpriteAlpha(okHighlight_, a);
    }
}

void ChoosePlayerScreen::UpdateArrows() {
    PlaceSprite(upArrow_.GetSprite(), hover_[kUpArrow] ? kArrowUpHoverPosition : kArrowUpPosition,
                hover_[kUpArrow] ? kArrowHoverScale : 1.0f);
    PlaceSprite(downArrow_.GetSprite(), hover_[kDownArrow] ? kArrowDownHoverPosition : kArrowDownPosition,
                hover_[kDownArrow] ? kArrowHoverScale : 1.0f);
}

void ChoosePlayerScreen::UpdateNewNameButton() {
    if (choosing_) {
        newName_.SetSpriteAlpha(std::min(newName_.GetSpriteAlpha() + kChoiceFadeStep, 255));
        // May leave the byte range, as 10 - 25 = -15 does; SetSpriteAlpha clamps it.
        const int highlight =
            GetSpriteAlpha(newNameHighlight_) + (hover_[kNewName] ? kChoiceFadeStep : -kChoiceFadeStep);
        SetSpriteAlpha(newNameHighlight_, highlight);
    } else {
        const int a = std::max(newName_.GetSpriteAlpha() - kChoiceFadeStep, 0);
        newName_.SetSpriteAlpha(a);
        SetSpriteAlpha(newNameHighlight_, a);
    }
}

void ChoosePlayerScreen::UpdateKeyboard() {
    if (entering_) {
        // The first key's alpha stands for the whole keyboard, with Space and Delete, which keeps
        // them in step: 25, 50 and so on to 250, then 255 on the eleventh tick.
        const int a = std::min(GetSpriteAlpha(keys_[0]) + kChoiceFadeStep, 255);
        for (int i = 0; i < kKeyCount; ++i) {
            SetSpriteAlpha(keys_[i], a);
            if (keyHover_[i]) {
                // A scale of 1.3 adds 0.3 of the size; moving back by half of that, 0.15, keeps
                // the middle in place. For 'a', 37 by 35, the shifts are 5.55 and 5.25 before
                // truncation.
                const Size grow = kKeyHoverSizes[i];
                PlaceSprite(keys_[i],
                            {keyPositions_[i].x - SafeTrunc(grow.width * 0.15),
                             keyPositions_[i].y - SafeTrunc(grow.height * 0.15)},
                            kKeyHoverScale);
            } else {
                PlaceSprite(keys_[i], keyPositions_[i], 1.0f);
            }
        }
        SetSpriteAlpha(space_, a);
        SetSpriteAlpha(delete_, a);
        PlaceSprite(space_, hover_[kSpace] ? kSpaceHoverPosition : kSpacePosition,
                    hover_[kSpace] ? kKeyHoverScale : 1.0f);
        PlaceSprite(delete_, hover_[kDelete] ? kDeleteHoverPosition : kDeletePosition,
                    hover_[kDelete] ? kKeyHoverScale : 1.0f);
    } else {
        // Only the alpha changes on the way out; a key that was enlarged stays so until entering_
        // is set again.
        const int a = std::max(GetSpriteAlpha(keys_[0]) - kChoiceFadeStep, 0);
        for (const SpriteHandle key : keys_) {
            SetSpriteAlpha(key, a);
        }
        SetSpriteAlpha(space_, a);
        SetSpriteAlpha(delete_, a);
    }
}

// The end of a roster step: the incoming name becomes the shown one.
void ChoosePlayerScreen::FinishRosterStep() {
    if (nameGroup_ && incomingGroup_ && !nameGroup_->IsEffectRunning() && !incomingGroup_->IsEffectRunning()) {
        DeleteShownName();
        nameGroup_ = std::move(incomingGroup_);
        nameLetters_ = std::move(incomingLetters_);
        // A moved-from vector has no guaranteed contents, and StepRoster refuses to start while
        // this list is not empty.
        incomingLetters_.clear();
    }
}

void ChoosePlayerScreen::OnMouseMove(unsigned /*flags*/, int x, int y) {
    // While the panel or an arrow is animated the flags keep their last values, and once closing
    // starts they no longer change.
    if (closeStage_ != CloseStage::Open || IsPanelMoving() || upArrow_.IsEffectRunning() ||
        downArrow_.IsEffectRunning()) {
        return;
    }
    const auto setHover = [this](Hover which, bool on) {
        // Only the change from off to on makes a sound, so moving about inside a button stays
        // quiet. Letter keys bypass this and are silent.
        if (on && !hover_[which]) {
            PlayMenuSound("MouseOver");
        }
        hover_[which] = on;
    };
    // This is the group's opacity, not the sprite alpha that UpdateOkButton moves, so OK can be
    // hovered while its picture is still faint.
    setHover(kOk, kChoiceOkRect.Contains(x, y) && ok_.GetOpacity() == 100);
    setHover(kUpArrow, kArrowUpRect.Contains(x, y));
    setHover(kDownArrow, kArrowDownRect.Contains(x, y));
    setHover(kNewName, choosing_ && kNewNameRect.Contains(x, y));
    for (int i = 0; i < kKeyCount; ++i) {
        keyHover_[i] = entering_ && keyRects_[i].Contains(x, y);
    }
    setHover(kDelete, entering_ && kDeleteRect.Contains(x, y));
    setHover(kSpace, entering_ && kSpaceRect.Contains(x, y));
}

void ChoosePlayerScreen::TypeLetter(char letter) {
    if (typedName_.size() >= kMaxTypedLetters) {
        PlayMenuSound("Bad");
        return;
    }
    PlayMenuSound("Clic");
    if (typedName_ == kEmptyEntry) {
        typedName_.clear();
    }
    typedName_ += letter;
    ShowTypedName(kTypedNameBase);
}

void ChoosePlayerScreen::TypeSpace() {
    // A name cannot begin with a Space: the click is heard but nothing is added.
    if (typedName_.empty() || typedName_ == kEmptyEntry) {
        PlayMenuSound("Clic");
        return;
    }
    // A longer name would not survive the roster file.
    if (typedName_.size() >= static_cast<std::size_t>(kMaxNameLength)) {
        PlayMenuSound("Bad");
        return;
    }
    PlayMenuSound("Clic");
    typedName_ += kSpaceCharacter;
    ShowTypedName(kTypedNameBase);
}

void ChoosePlayerScreen::DeleteLastCharacter() {
    PlayMenuSound("Clic");
    if (typedName_.empty() || typedName_ == kEmptyEntry) {
        return;
    }
    if (typedName_.size() == 1) {
        // Falls back to the placeholder, so there is still a name to draw after the last letter is
        // gone.
        typedName_ = kEmptyEntry;
    } else {
        typedName_.pop_back();
    }
    ShowTypedName(kTypedNameBase);
}

// The chosen player is at the front of the roster either way: a new one is inserted there, and an
// existing one already stands there because StepRoster rotates the list.
void ChoosePlayerScreen::PressOk() {
    if (entering_) {
        // The roster file ends at a name line "end": such a player would take
        // every player after it with him.
        if (typedName_ == kRosterEndLine) {
            PlayMenuSound("Bad");
            return;
        }
        PlayMenuSound("Clic");
        if (typedName_.empty() || typedName_ == kEmptyEntry) {
            typedName_ = kDefaultName;
        }
        // No check against the names in the roster: profiles are told apart
        // by their place, so a second "ada" is a second player.
        roster_->insert(roster_->begin(), std::make_unique<Player>(typedName_));
    } else {
        PlayMenuSound("Clic");
    }
    closeStage_ = CloseStage::Requested;
}

void ChoosePlayerScreen::StepRoster(bool down) {
    // One step at a time: a click while a name is still coming in is dropped, and the roster is
    // not rotated.
    if (!nameGroup_ || incomingGroup_ || !incomingLetters_.empty()) {
        return;
    }
    Roster& roster = *roster_;
    if (roster.size() > 1) {
        if (down) {
            // The order itself is turned, so the shown player stays at index 0: ada, bob, cy
            // becomes bob, cy, ada going down and cy, ada, bob going up.
            std::rotate(roster.begin(), roster.begin() + 1, roster.end());
        } else {
            std::rotate(roster.begin(), roster.end() - 1, roster.end());
        }
    }
    // With no players the new entry stays as it was; this return comes before the mode flags
    // change.
    if (roster.empty()) {
        return;
    }
    BuiltName built = BuildName(roster[0]->GetName());
    incomingGroup_ = std::move(built.group);
    incomingLetters_ = std::move(built.letters);
    const int x = kChoiceNameCentreX - built.size.width / 2;
    const int h = built.size.height;
    const int m = built.tallest;
    // The incoming name unfolds from below (down) or above (up) while the
    // shown one folds away the other way.
    incomingGroup_->SetPosition(x, down ? m - h + 158 : 206 - h);
    incomingGroup_->SetRelativeAlpha(0);
    incomingGroup_->SetEffect(std::make_unique<UnfoldAndSlide>(kTypedNameBase - h, kNameSlideOffset, 10, 20, "Ting"));
    // The two directions swap ends. With h 40 and m 30 the incoming name starts at 148 going down
    // and at 166 going up; the shown name is sent to 148 going up and 5 below its place going
    // down.
    const int shownFinalY = down ? nameGroup_->GetPosition().y + 5 : m - h + 158;
    nameGroup_->SetEffect(std::make_unique<SlideAndFold>(shownFinalY, kNameSlideOffset, 0, 20));
    choosing_ = true;
    entering_ = false;
}

void ChoosePlayerScreen::OnLButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {
    if (closeStage_ != CloseStage::Open || g_Renderer == nullptr) {
        return;
    }
    // The new-name flag is set only in choosing mode, and that same mouse move turned the key,
    // Space and Delete flags off, so this click cannot also type.
    if (choosing_ && hover_[kNewName]) {
        PlayMenuSound("Clic");
        choosing_ = false;
        entering_ = true;
        typedName_ = kEmptyEntry;
        DeleteShownName();
        // Otherwise FinishRosterStep would later put the incoming roster name in place of the
        // typed one.
        DeleteIncomingName();
        ShowTypedName(kDroppedNameBase);
    }
    if (entering_ && !incomingGroup_) {
        for (int i = 0; i < kKeyCount; ++i) {
            if (keyHover_[i]) {
                TypeLetter(static_cast<char>('a' + i));
            }
        }
    }
    if (entering_ && hover_[kSpace]) {
        TypeSpace();
    }
    if (entering_ && hover_[kDelete]) {
        DeleteLastCharacter();
    }
    if (hover_[kOk]) {
        PressOk();
    }
    if (hover_[kDownArrow]) {
        StepRoster(true);
    }
    if (hover_[kUpArrow]) {
        StepRoster(false);
    }
}
