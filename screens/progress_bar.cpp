/*
 * Keeps a row of steps, each with a star and room for one item, and a count of how many are
 * reached. Advance raises the count and makes a star visible, which is the signal for Update to
 * shrink it to normal size. Items are placed on steps in any order, but the Take methods look only
 * at the first one reached. Update must run every tick: it drives the effects and drops finished
 * ones, and Advance gives a pulse only to items without an effect. Step numbers start at 1, while
 * the vectors behind them are indexed from 0.
 */
#include "screens/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/effects/fade_in.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pulse.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "engine/widgets/menu_tools.h"
#include "screens/panel_sprite.h"

namespace {

constexpr int kBackgroundCount = 7;
// The background is 772 pixels wide, centred on the bar's centre.
constexpr int kBackgroundHalfWidth = 386;
constexpr int kBackgroundStartY = -64;
constexpr int kBackgroundRestY = 704;
constexpr int kBackgroundDropSpeed = 30;
// One pixel more than the star's width, so neighbours at normal size do not touch.
constexpr int kStarSpacing = 17;
constexpr int kStarY = 721;
// A lit star pops at three times its size and shrinks back by a tenth a tick.
constexpr float kLitStarScale = 3.0f;
constexpr double kStarShrinkStep = 0.1;
// Half the star's 16 pixels: how far a scaled star is moved to stay centred.
constexpr double kStarHalfSize = 8.0;
constexpr int kItemFadeInDelay = 30;
constexpr int kItemFadeInTicks = 10;
constexpr int kItemPulsePeriod = 20;
constexpr float kItemPulseAmplitude = 0.2f;

}  // namespace

// A negative step count becomes 0. firstStarX_ is computed from stepCount_, so stepCount_ must
// stay declared before it in the class: members are initialised in declaration order.
ProgressBar::ProgressBar(int steps, int centreX, int colourCount)
    : cycle_(colourCount),
      stepCount_(std::max(steps, 0)),
      // The product is halved as an unsigned number: 27 steps start 229
      // pixels left of the centre.
      firstStarX_(centreX - static_cast<int>(static_cast<unsigned>(stepCount_) * kStarSpacing / 2u)) {
    // Sized before the renderer check, so that item queries have a valid entry for every step even
    // when nothing is drawn.
    items_.resize(static_cast<std::size_t>(stepCount_));
    if (g_Renderer == nullptr) {
        return;
    }
    backgroundGroup_ = std::make_unique<SpriteGroup>();
    const Point start{centreX - kBackgroundHalfWidth, kBackgroundStartY};
    for (int digit = 1; digit <= kBackgroundCount; ++digit) {
        const SpriteHandle background =
            MakePanelSprite("Data/Images/FondProgressBar" + IntToString(digit) + ".png", start);
        // g_ColourDigits turns a play colour into a picture digit; the picture of play colour 1
        // shows first and the others stay at alpha 0.
        if (digit == g_ColourDigits[1]) {
            SetSpriteAlpha(background, 255);
        }
        backgrounds_.push_back(background);
        backgroundGroup_->AddLayer(background);
    }
    centreSprite_ = MakePanelSprite("Data/Images/FondProgressBarCentre.png", start);
    SetSpriteAlpha(centreSprite_, 255);
    backgroundGroup_->AddLayer(centreSprite_);
    backgroundGroup_->SetEffect(std::make_unique<MoveWithBounce>(start.x, kBackgroundRestY, 0, kBackgroundDropSpeed));

    startMarker_ = MakePanelSprite("Data/Images/MiniDepart.png", {firstStarX_, kStarY});
    SetSpriteAlpha(startMarker_, 255);
    // The end marker shares the last star's place. With 27 steps around x 512, the first star is
    // at 283 and the last at 283 + 26 * 17 = 725.
    endMarker_ = MakePanelSprite("Data/Images/MiniArrivee.png", StepPosition(stepCount_));
    SetSpriteAlpha(endMarker_, 255);
    for (int step = 1; step <= stepCount_; ++step) {
        const SpriteHandle star = MakePanelSprite("Data/Images/MiniStar.png", StepPosition(step));
        // The star waits hidden at its large scale. A missing one is still pushed as 0, so that
        // index step - 1 keeps matching its step.
        if (star != 0) {
            SpriteRecord& record = g_Renderer->GetSprite(star);
            record.scaleX = kLitStarScale;
            record.scaleY = kLitStarScale;
        }
        stars_.push_back(star);
    }
}

ProgressBar::~ProgressBar() {
    // Each group is released before its sprites are deleted, here and for the items below.
    backgroundGroup_.reset();
    for (Item& item : items_) {
        item.group.reset();
        if (g_Renderer != nullptr) {
            g_Renderer->DeleteSprite(item.sprite);
        }
    }
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(centreSprite_);
        g_Renderer->DeleteSprite(startMarker_);
        g_Renderer->DeleteSprite(endMarker_);
    }
    DeleteMenuSprites(backgrounds_);
    DeleteMenuSprites(stars_);
}

Point ProgressBar::StepPosition(int step) const {
    return {firstStarX_ + kStarSpacing * (step - 1), kStarY};
}

void ProgressBar::Advance() {
    if (currentStep_ >= stepCount_) {
        return;
    }
    // The step counts even without a renderer, so the level can still be completed; only the
    // drawing below is skipped.
    ++currentStep_;
    if (g_Renderer == nullptr) {
        return;
    }
    SetSpriteAlpha(stars_[static_cast<std::size_t>(currentStep_ - 1)], 255);
    // All reached steps are visited, not just the new one, to catch items that were fading in or
    // were placed after their step was reached.
    for (int step = 1; step <= currentStep_; ++step) {
        Item& item = items_[static_cast<std::size_t>(step - 1)];
        // An item still fading in gets its pulse at a later step.
        if (item.group && item.group->HasNoEffect()) {
            item.group->SetEffect(std::make_unique<Pulse>(kItemPulsePeriod, true, kItemPulseAmplitude));
        }
    }
}

bool ProgressBar::HasItem(int step) const {
    return step >= 1 && step <= stepCount_ && items_[static_cast<std::size_t>(step - 1)].kind != 0;
}

int ProgressBar::GetItemKind(int step) const {
    return step >= 1 && step <= stepCount_ ? items_[static_cast<std::size_t>(step - 1)].kind : 0;
}

SpriteHandle ProgressBar::GetItemSprite(int step) const {
    return step >= 1 && step <= stepCount_ ? items_[static_cast<std::size_t>(step - 1)].sprite : 0;
}

SpriteGroup* ProgressBar::GetItemGroup(int step) const {
    return step >= 1 && step <= stepCount_ ? items_[static_cast<std::size_t>(step - 1)].group.get() : nullptr;
}

// Other colours are dropped, because 8 and 9 would pass as the bomb and black kinds.
void ProgressBar::PlaceGem(int step, int colour) {
    if (colour >= 1 && colour <= 7) {
        Place(step, colour);
    }
}

void ProgressBar::PlaceBomb(int step) {
    Place(step, kBomb);
}

void ProgressBar::PlaceBlack(int step) {
    Place(step, kBlack);
}

void ProgressBar::Place(int step, int kind) {
    if (step < 1 || step > stepCount_ || HasItem(step) || g_Renderer == nullptr) {
        return;
    }
    std::string path;
    if (kind == kBomb) {
        path = "Data/Images/MiniBomb.png";
    } else if (kind == kBlack) {
        path = "Data/Images/MiniBlack.png";
    } else {
        // Only the picture goes through g_ColourDigits; the item keeps the play colour as its
        // kind, and TakeGem returns that.
        path = "Data/Images/MiniGemme" + IntToString(g_ColourDigits[static_cast<std::size_t>(kind)]) + ".png";
    }
    Item& item = items_[static_cast<std::size_t>(step - 1)];
    // The item counts even when its picture did not load: the screen still
    // deals its tile.
    item.sprite = MakePanelSprite(path, StepPosition(step));
    item.group = std::make_unique<SpriteGroup>();
    item.group->AddLayer(item.sprite);
    item.group->SetEffect(std::make_unique<FadeIn>(kItemFadeInDelay, kItemFadeInTicks, 100, 0));
    item.kind = kind;
}

// A taken item has kind 0 and is passed over, so the search moves on to the next one.
int ProgressBar::FirstReachedItem() const {
    for (int step = 1; step <= currentStep_; ++step) {
        if (HasItem(step)) {
            return step;
        }
    }
    return 0;
}

// An item of another kind blocks those behind it: with a bomb on step 3 and a gem on step 5, both
// reached, TakeGem returns 0 until TakeBomb has removed the bomb. Taking clears the kind, which
// frees the step for a new item.
template <typename KindTest>
int ProgressBar::TakeFirst(KindTest test) {
    const int step = FirstReachedItem();
    if (step == 0 || !test(GetItemKind(step))) {
        return 0;
    }
    Item& item = items_[static_cast<std::size_t>(step - 1)];
    const int kind = item.kind;
    item.group.reset();
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(item.sprite);
    }
    item.sprite = 0;
    item.kind = 0;
    return kind;
}

int ProgressBar::TakeGem() {
    return TakeFirst([](int kind) { return kind >= 1 && kind <= 7; });
}

bool ProgressBar::TakeBomb() {
    return TakeFirst([](int kind) { return kind == kBomb; }) != 0;
}

bool ProgressBar::TakeBlack() {
    return TakeFirst([](int kind) { return kind == kBlack; }) != 0;
}

void ProgressBar::Update() {
    TickEffectAndDropFinished(backgroundGroup_.get());
    if (g_Renderer != nullptr && cycling_) {
        cycle_.Step(backgrounds_);
    }
    if (g_Renderer != nullptr) {
        for (std::size_t i = 0; i < stars_.size(); ++i) {
            if (stars_[i] == 0) {
                continue;
            }
            SpriteRecord& star = g_Renderer->GetSprite(stars_[i]);
            // Skips stars that are at normal size or not yet lit. A lit one goes from 3.0 to 1.0
            // in twenty ticks.
            if (star.scaleX <= 1.0f || star.alpha != 255) {
                continue;
            }
            // Whole tenths: single-precision steps of 0.1 would otherwise stop
            // just above 1 and need a twenty-first tick.
            star.scaleX = static_cast<float>(std::max(1.0, std::round((star.scaleX - kStarShrinkStep) * 10.0) / 10.0));
            star.scaleY = static_cast<float>(std::max(1.0, std::round((star.scaleY - kStarShrinkStep) * 10.0) / 10.0));
            const Point slot = StepPosition(static_cast<int>(i) + 1);
            // Scaling grows the star right and down from its top-left, so it is moved back by half
            // the extra size: at scale 2 it is 32 pixels wide and starts 8 pixels before its slot.
            star.x = slot.x - SafeTrunc((star.scaleX - 1.0) * kStarHalfSize);
            star.y = slot.y - SafeTrunc((star.scaleY - 1.0) * kStarHalfSize);
        }
    }
    for (Item& item : items_) {
        TickEffectAndDropFinished(item.group.get());
    }
}

// Shrinking stars do not count as busy, since Update scales them directly and not through an
// effect.
bool ProgressBar::IsBusy() const {
    if (backgroundGroup_ && backgroundGroup_->IsEffectRunning()) {
        return true;
    }
    return std::any_of(items_.begin(), items_.end(),
                       [](const Item& item) { return item.group && item.group->IsEffectRunning(); });
}
