/*
 * Slides a background in, then shows either the menu items or the volume panel on it, and fades
 * out on request. Three stage values steer it: opening_, options_ and closing_. Each Update ticks
 * the effects and then runs the closing step alone, or the opening, options and menu steps in that
 * order. The mouse handlers set hover and drag flags, and the steps turn the hover flags into
 * looks. A choice leaves as a command word; the closing itself waits for BeginClose.
 */
#include "flow/pop_up.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/command_words.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/widgets/fade_pass.h"
#include "engine/widgets/menu_tools.h"
#include "flow/pop_up_layout.h"
#include "flow/volume_scale.h"
#include "platform/virtual_keys.h"

namespace {

constexpr const char* kTestSound = "TestSoundFX";

// Each picture takes over the effect it is given, so every call makes a new one; equal timing lets
// the panel's pieces end together.
std::unique_ptr<FadeIn> PanelFadeIn() {
    return std::make_unique<FadeIn>(kNoDelay, kOptionsFadeInTicks, kFullOpacity, kNoOpacity);
}

}  // namespace

// Stage values, hit areas and cursor offsets are set before the renderer check, so the pop-up
// answers the mouse even without pictures. Positions are laid out around centreX.
PopUp::PopUp(int centreX, bool optionsOnly) : Screen("PopUp", false), centreX_(centreX) {
    if (optionsOnly) {
        options_ = OptionsMode::Requested;
    }
    int effectsVolume = 0;
    int musicVolume = 0;
    if (g_SoundManager != nullptr) {
        g_SoundManager->Load("Data/Sounds/CaptureTime.wav", kTestSound, 4);
        effectsVolume = g_SoundManager->GetEffectsVolume();
        musicVolume = g_SoundManager->GetMusicVolume();
    }
    for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
        items_[i].rect = kPopUpItems[i].rect.At(centreX_);
    }
    okRect_ = kPopUpOkRect.At(centreX_);
    // PlaceCursor builds the hit area from x, so x comes first. The pictures do not exist yet;
    // they are made further down from the offset it stores.
    effectsCursor_.x = centreX_ + kEffectsCursorX;
    musicCursor_.x = centreX_ + kMusicCursorX;
    // Without a sound manager both cursors stand at the top of their rails.
    PlaceCursor(effectsCursor_, g_SoundManager != nullptr ? OffsetOfVolume(effectsVolume) : kVolumeOffsetTop);
    PlaceCursor(musicCursor_, g_SoundManager != nullptr ? OffsetOfVolume(musicVolume) : kVolumeOffsetTop);
    if (g_Renderer == nullptr) {
        return;
    }
    // Made in drawing order: the background under the items, the cursors
    // over their rails.
    const Point backgroundAt = AtCentre(kPopUpBackgroundPosition, centreX_);
    background_.Create(kPopUpBackground, {backgroundAt.x, kPopUpBackgroundStartY});
    background_.SetSpriteAlpha(255);
    for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
        items_[i].image = MakeMenuSprite(kPopUpItems[i].image, AtCentre(kPopUpItems[i].position, centreX_));
        items_[i].highlight =
            MakeMenuSprite(kPopUpItems[i].highlight, AtCentre(kPopUpItems[i].highlightPosition, centreX_));
    }
    ok_.Create({kPopUpOkImage, kPopUpOkHighlight, AtCentre(kPopUpOkPosition, centreX_),
                AtCentre(kPopUpOkHighlightPosition, centreX_), okRect_},
               kOptionsStep);
    effectsLabel_.Create(kEffectsLabelImage, AtCentre(kEffectsLabelPosition, centreX_));
    // Hidden until StepOptions gives the panel its fade-ins.
    effectsLabel_.SetOpacity(0);
    musicLabel_.Create(kMusicLabelImage, AtCentre(kMusicLabelPosition, centreX_));
    musicLabel_.SetOpacity(0);
    effectsRail_ = MakeMenuSprite(kVolumeRailImage, AtCentre(kEffectsRailPosition, centreX_));
    musicRail_ = MakeMenuSprite(kVolumeRailImage, AtCentre(kMusicRailPosition, centreX_));
    for (VolumeCursor* cursor : {&effectsCursor_, &musicCursor_}) {
        cursor->picture.Create(kVolumeCursorImage, {cursor->x, kCursorTopAtOffset0 + cursor->offset});
        cursor->picture.SetOpacity(0);
    }
}

PopUp::~PopUp() {
    if (g_Renderer != nullptr) {
        for (const Item& item : items_) {
            g_Renderer->DeleteSprite(item.image);
            g_Renderer->DeleteSprite(item.highlight);
        }
        g_Renderer->DeleteSprite(effectsRail_);
        g_Renderer->DeleteSprite(musicRail_);
    }
    if (g_SoundManager != nullptr) {
        g_SoundManager->Unload(kTestSound);
    }
}

void PopUp::UpdateEffects() {
    background_.TickEffect();
    ok_.Picture().TickEffect();
    effectsLabel_.TickEffect();
    musicLabel_.TickEffect();
    effectsCursor_.picture.TickEffect();
    musicCursor_.picture.TickEffect();
}

void PopUp::Update() {
    // Effects move first, so the stage checks below see in the same tick that one has ended. They
    // are ticked while closing too, or the background's fade-out would never finish.
    UpdateEffects();
    // Closing shuts the other steps out; StepMenuItems would otherwise raise the items again.
    if (closing_ != ClosingStage::Open) {
        StepClosing();
        return;
    }
    StepOpening();
    StepOptions();
    StepMenuItems();
}

// Items go first, the background after them. The checks fall through, so the tick that finds the
// items gone also starts the background's fade; with no background picture it runs on to Closed.
void PopUp::StepClosing() {
    if (closing_ == ClosingStage::ItemsFadingOut) {
        FadePass pass;
        for (const Item& item : items_) {
            pass.StepSprite(item.image, -kItemCloseStep);
            pass.StepSprite(item.highlight, -kItemCloseStep);
        }
        // Complete on the first tick on which every look was already faint.
        if (pass.IsComplete()) {
            closing_ = ClosingStage::FadeRequested;
        }
    }
    if (closing_ == ClosingStage::FadeRequested) {
        background_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kBackgroundFadeOutTicks));
        closing_ = ClosingStage::BackgroundFading;
    }
    if (closing_ == ClosingStage::BackgroundFading && !background_.IsEffectRunning()) {
        closing_ = ClosingStage::Closed;
    }
}

void PopUp::StepOpening() {
    if (opening_ == OpeningStage::NotStarted) {
        const Point landing = AtCentre(kPopUpBackgroundPosition, centreX_);
        background_.SetEffect(
            std::make_unique<MoveWithBounce>(landing.x, landing.y, kNoDelay, kPopUpSlideSpeed, "Window"));
        opening_ = OpeningStage::Sliding;
    }
    // With no background picture to slide, this stage passes on the very first Update.
    if (opening_ == OpeningStage::Sliding && !background_.IsEffectRunning()) {
        opening_ = OpeningStage::ItemsFadingIn;
    }
}

void PopUp::StepOptions() {
    // A request made during the slide waits here until it is over. The comparison relies on the
    // order of the OpeningStage values.
    if (options_ == OptionsMode::Requested && opening_ >= OpeningStage::ItemsFadingIn) {
        ok_.Picture().SetEffect(PanelFadeIn());
        effectsLabel_.SetEffect(PanelFadeIn());
        musicLabel_.SetEffect(PanelFadeIn());
        effectsCursor_.picture.SetEffect(PanelFadeIn());
        musicCursor_.picture.SetEffect(PanelFadeIn());
        options_ = OptionsMode::FadingIn;
    }
    // The five fades share one timing, so the last one set speaks for all.
    if (options_ == OptionsMode::FadingIn && !musicCursor_.picture.IsEffectRunning()) {
        options_ = OptionsMode::Shown;
    }
    if (options_ != OptionsMode::FadingIn && options_ != OptionsMode::Shown) {
        return;
    }
    // The menu fades out: the bottom item leads and no other stays brighter.
    const SpriteHandle leader = items_[kExitToDesktopItem].image;
    // With a step of 25, a leader at 255 gives a ceiling of 230: looks at 255 drop to 230, one at
    // 100 stays. A leader at 0 hides the others at once.
    const int ceiling = std::max(GetSpriteAlpha(leader) - kOptionsStep, 0);
    SetSpriteAlpha(leader, ceiling);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        for (const SpriteHandle look : {items_[i].image, items_[i].highlight}) {
            if (look != leader) {
                SetSpriteAlpha(look, std::min(GetSpriteAlpha(look), ceiling));
            }
        }
    }
    if (!background_.IsEffectRunning()) {
        for (const SpriteHandle rail : {effectsRail_, musicRail_}) {
            SetSpriteAlpha(rail, std::min(GetSpriteAlpha(rail) + kOptionsStep, 255));
        }
    }
    ok_.CrossFade(okHovered_);
}

void PopUp::StepMenuItems() {
    if (options_ != OptionsMode::Menu || opening_ < OpeningStage::ItemsFadingIn) {
        return;
    }
    // Together over 13 ticks after the slide; once ready the highlight
    // switches at once.
    const int step = opening_ == OpeningStage::ItemsFadingIn ? kItemFadeInStep : 255;
    for (const Item& item : items_) {
        int alpha = GetSpriteAlpha(item.image);
        if (item.hovered && alpha > 0) {
            alpha = std::max(alpha - step, 0);
            SetSpriteAlpha(item.image, alpha);
            SetSpriteAlpha(item.highlight, 255 - alpha);
        } else if (!item.hovered && alpha < 255) {
            alpha = std::min(alpha + step, 255);
            SetSpriteAlpha(item.image, alpha);
            // During the first fade-in the highlight is still at 0 and must stay there: an image
            // at 20 would otherwise give it 235.
            if (GetSpriteAlpha(item.highlight) > 0) {
                SetSpriteAlpha(item.highlight, 255 - alpha);
            }
        }
    }
    // A Help picture that did not load must not keep the menu opening.
    const SpriteHandle help = items_[kHelpItem].image;
    if (help == 0 || GetSpriteAlpha(help) == 255) {
        opening_ = OpeningStage::Ready;
    }
}

// Only records the request; StepOptions acts on it at a later Update, but the mouse is handled as
// for the volume panel from now on.
void PopUp::OpenOptions() {
    options_ = OptionsMode::Requested;
}

void PopUp::BeginClose() {
    // A second call while closing must not start the fade over.
    if (closing_ == ClosingStage::Open) {
        closing_ = ClosingStage::ItemsFadingOut;
    }
}

bool PopUp::IsAnyItemHovered() const {
    return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.hovered; });
}

// Moves offset, hit area and picture together, so that the cursor can be grabbed where it is
// drawn. An offset of 30 makes its top kCursorTopAtOffset0 + 30.
void PopUp::PlaceCursor(VolumeCursor& cursor, int offset) {
    cursor.offset = offset;
    const int top = kCursorTopAtOffset0 + offset;
    cursor.rect = {cursor.x, top, cursor.x + kCursorHitSize.width, top + kCursorHitSize.height};
    cursor.picture.SetPosition({cursor.x, top});
}

void PopUp::DragCursor(VolumeCursor& cursor, int pointerY, bool music) {
    if (!cursor.dragged) {
        return;
    }
    PlaceCursor(cursor, OffsetOfPointer(pointerY));
    if (g_SoundManager == nullptr) {
        return;
    }
    // The volume comes from the stored offset, not straight from the pointer, so the level heard
    // matches the cursor's place.
    const int volume = VolumeAtOffset(cursor.offset);
    if (music) {
        g_SoundManager->SetMusicVolume(volume);
    } else {
        g_SoundManager->SetEffectsVolume(volume);
    }
}

void PopUp::OnMouseMove(unsigned /*flags*/, int x, int y) {
    if (opening_ < OpeningStage::ItemsFadingIn || closing_ != ClosingStage::Open) {
        return;
    }
    if (options_ == OptionsMode::Menu) {
        const bool hoveredBefore = IsAnyItemHovered();
        for (Item& item : items_) {
            item.hovered = false;
        }
        // Stops at the first hit, so at most one item is hovered even if rectangles overlap.
        for (Item& item : items_) {
            if (item.rect.Contains(x, y)) {
                item.hovered = true;
                break;
            }
        }
        // Only on the way in from outside every item, not from item to item.
        if (IsAnyItemHovered() && !hoveredBefore) {
            PlayMenuSound("MouseOver");
        }
        return;
    }
    const bool okBefore = okHovered_;
    okHovered_ = okRect_.Contains(x, y);
    if (okHovered_ && !okBefore) {
        PlayMenuSound("MouseOver");
    }
    // Only y is passed on: a drag goes on when the pointer strays sideways off the rail, until the
    // button is released.
    DragCursor(musicCursor_, y, true);
    DragCursor(effectsCursor_, y, false);
}

void PopUp::OnLButtonDown(unsigned /*flags*/, int x, int y) {
    if (options_ == OptionsMode::Menu || closing_ != ClosingStage::Open) {
        return;
    }
    // One press picks up one cursor at most, the music one being asked first.
    if (musicCursor_.rect.Contains(x, y)) {
        musicCursor_.dragged = true;
    } else if (effectsCursor_.rect.Contains(x, y)) {
        effectsCursor_.dragged = true;
    }
}

void PopUp::OnLButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {
    // Once closing, a stale hover must not give a second word.
    if (closing_ != ClosingStage::Open) {
        return;
    }
    PlayMenuSound("Clic");
    if (options_ == OptionsMode::Menu) {
        // The release point is ignored; the hover flags left by the last mouse move decide.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].hovered) {
                SetCommand(kPopUpItems[i].word);
            }
        }
    } else if (okHovered_) {
        SetCommand(command::kResumeGame);
    }
    // Lets the player hear the new effects level.
    if (effectsCursor_.dragged) {
        PlayMenuSound(kTestSound);
    }
    effectsCursor_.dragged = false;
    musicCursor_.dragged = false;
}

void PopUp::OnKeyUp(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/) {
    // Escape gives the same word as the OK button, from the menu as well as from the volume panel.
    if (key == platform::vk::kEscape) {
        SetCommand(command::kResumeGame);
    }
}
