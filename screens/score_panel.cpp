/*
 * Keeps a running score and draws it as digit pictures over a set of badges. Add only raises the
 * target; Update, called tick by tick, brings the shown number towards it, fades the digits in and
 * makes room when the number grows longer. The badges, the digits and the closing words each have
 * a group that carries their effects, while the sprite handles are kept apart and deleted by the
 * panel. MoveToFinalLayout and ShowFinalScore only set effects going, so Update must go on being
 * called for them to play.
 */
#include "screens/score_panel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/effects/move_with_bounce.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"
#include "screens/digit_places.h"
#include "screens/panel_sprite.h"

namespace {

constexpr int kBadgeCount = 7;
constexpr int kDigitsPerPlace = 10;
constexpr int kShownPlaces = 3;
// The badges start above the screen.
constexpr int kBadgeStartY = -52;
constexpr int kBadgeDropSpeed = 5;
// The digits' top-left relative to the badges: hundreds, tens, units.
constexpr int kHundredsOffsetX = 32;
constexpr int kDigitOffsetY = 3;
constexpr int kDigitFadeStep = 5;
// Far behind the target the count runs three times as fast.
constexpr int kFastCountGap = 50;
constexpr int kFastCountStep = 3;
constexpr int kCountThrobTicks = 30;
constexpr int kCountThrobPulses = 2;
constexpr Point kFinalSpot{436, 340};
constexpr Point kWideFinalSpot{536, 340};
constexpr Point kFinalWordsSpot{386, 262};
constexpr Point kWideFinalWordsSpot{486, 262};
constexpr int kFinalMoveSpeed = 15;
constexpr int kFinalZoomTicks = 20;
constexpr float kFinalZoomScale = 10.0f;
constexpr int kFinalZoomDelay = 10;
constexpr int kFinalThrobTicks = 100;
constexpr int kFinalThrobPulses = 10;

// The smallest count of places, at least three, that holds the value.
int PlacesFor(int value) {
    // A negative value is raised to 0 first, because the cast to unsigned would turn it into a
    // huge number. 7 gives three places, 1000 gives four.
    return std::max(kShownPlaces, CountDecimalDigits(static_cast<unsigned>(std::max(value, 0))));
}

}  // namespace

ScorePanel::ScorePanel(int colourCount, int x, int y, bool wide)
    : badgeGroup_(std::make_unique<SpriteGroup>()),
      digitGroup_(std::make_unique<SpriteGroup>()),
      cycle_(colourCount),
      panelX_(x),
      panelY_(y),
      finalGroup_(std::make_unique<SpriteGroup>()),
      wide_(wide) {
    // The groups exist even without a renderer, so Update and IsBusy can use them without a check.
    if (g_Renderer == nullptr) {
        return;
    }
    for (int digit = 1; digit <= kBadgeCount; ++digit) {
        const SpriteHandle badge =
            MakePanelSprite("Data/Images/Score" + IntToString(digit) + ".png", {x, kBadgeStartY});
        // g_ColourDigits[1] is the picture number that stands for colour 1, so the panel opens
        // with that badge opaque.
        if (digit == g_ColourDigits[1]) {
            SetSpriteAlpha(badge, 255);
        }
        badges_.push_back(badge);
        badgeGroup_->AddLayer(badge);
    }
    badgeGroup_->SetEffect(std::make_unique<MoveWithBounce>(x, y, 0, kBadgeDropSpeed));
    for (int place = 0; place < kShownPlaces; ++place) {
        // Places are stored units first: place 0 is shifted by two advances, place 2 by none,
        // which puts the hundreds leftmost.
        const int offset = kDigitAdvance * (kShownPlaces - 1 - place);
        AppendDigitPlace(digitSprites_, {x + kHundredsOffsetX + offset, y + kDigitOffsetY});
    }
    for (const SpriteHandle digit : digitSprites_) {
        digitGroup_->AddLayer(digit);
    }
    finalSprite_ = MakePanelSprite("Data/Images/FinalScore.png", wide ? kWideFinalWordsSpot : kFinalWordsSpot);
    finalGroup_->AddLayer(finalSprite_);
}

ScorePanel::~ScorePanel() {
    // The groups refer to the sprites, so they go before the sprites are deleted.
    badgeGroup_.reset();
    digitGroup_.reset();
    finalGroup_.reset();
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(finalSprite_);
    }
    DeleteMenuSprites(digitSprites_);
    DeleteMenuSprites(badges_);
}

void ScorePanel::Add(int points) {
    // The score never falls; a negative amount is not a score.
    targetValue_ += std::max(points, 0);
}

bool ScorePanel::IsBusy() const {
    return badgeGroup_->IsEffectRunning() || digitGroup_->IsEffectRunning();
}

void ScorePanel::Update() {
    TickEffectAndDropFinished(badgeGroup_.get());
    if (!badgeGroup_->IsEffectRunning()) {
        // The digits stay hidden until the badges have landed, then reach 255 in 51 ticks of 5.
        digitOpacity_ = std::min(digitOpacity_ + kDigitFadeStep, 255);
    }
    if (g_Renderer != nullptr && cycling_) {
        cycle_.Step(badges_);
    }
    if (displayedValue_ < targetValue_) {
        // From 0 towards 100 the count takes steps of 3 up to 51, where the gap is under 50, and
        // then single steps; min() keeps it from passing the target.
        const int step = targetValue_ > displayedValue_ + kFastCountGap ? kFastCountStep : 1;
        displayedValue_ = std::min(displayedValue_ + step, targetValue_);
    }
    if (displayedValue_ < targetValue_ && !badgeGroup_->IsEffectRunning() && throbWhileCounting_ &&
        g_Renderer != nullptr) {
        // Set only when no badge effect runs, so the drop-in is not cut short and one throb
        // follows another while counting lasts.
        badgeGroup_->SetEffect(std::make_unique<Throb>(kNoDelay, kCountThrobTicks, kCountThrobPulses));
    }
    if (g_Renderer != nullptr) {
        const int places = PlacesFor(displayedValue_);
        // Each place has ten sprites, so 30 sprites are three places; reaching 1000 asks for a
        // fourth. Places are never taken away.
        if (places > static_cast<int>(digitSprites_.size()) / kDigitsPerPlace) {
            GrowPlaces(places);
        }
        ShowDigits(digitSprites_, displayedValue_, digitOpacity_);
    }
    TickEffectAndDropFinished(digitGroup_.get());
    TickEffectAndDropFinished(finalGroup_.get());
}

void ScorePanel::GrowPlaces(int places) {
    // A bounce still under way lands first, so the new places line up with
    // the old ones where they come to rest.
    digitGroup_->DetachEffect();
    const int oldPlaces = static_cast<int>(digitSprites_.size()) / kDigitsPerPlace;
    // Any loaded digit of the highest place shows where the number stands.
    Point highest{panelX_ + kHundredsOffsetX, panelY_ + kDigitOffsetY};
    for (int i = 0; i < kDigitsPerPlace; ++i) {
        // With three old places this reads entries 20 to 29, the hundreds.
        const SpriteHandle digit = digitSprites_[static_cast<std::size_t>((oldPlaces - 1) * kDigitsPerPlace + i)];
        if (digit != 0) {
            const SpriteRecord& record = g_Renderer->GetSprite(digit);
            highest = {record.x, record.y};
        }
    }
    for (int place = oldPlaces; place < places; ++place) {
        AppendDigitPlace(digitSprites_, highest);
    }
    LayOutDigitPlaces(digitSprites_, highest);
    // Must follow the layout: a group built earlier would keep the digits' former places.
    RebuildDigitGroup();
}

void ScorePanel::RebuildDigitGroup() {
    // A group takes its layers' places when they are added.
    digitGroup_ = std::make_unique<SpriteGroup>();
    for (const SpriteHandle digit : digitSprites_) {
        digitGroup_->AddLayer(digit);
    }
}

void ScorePanel::MoveToFinalLayout() {
    const Point spot = wide_ ? kWideFinalSpot : kFinalSpot;
    const int dx = spot.x - panelX_;
    const int dy = spot.y - panelY_;
    // Read before the group is replaced. The digits get the same shift as the badges: a panel at
    // (100, 20) going to (436, 340) shifts by (336, 320), so digits at (132, 23) end at (468,
    // 343).
    const Point digitsAt = digitGroup_->GetPosition();
    if (g_Renderer != nullptr) {
        for (const SpriteHandle badge : badges_) {
            g_Renderer->BringToFront(badge);
        }
        // Raised after the badges, so that the digits stay in front of them.
        for (const SpriteHandle digit : digitSprites_) {
            g_Renderer->BringToFront(digit);
        }
    }
    digitGroup_->DetachEffect();
    RebuildDigitGroup();
    badgeGroup_->DetachEffect();
    if (g_Renderer != nullptr) {
        badgeGroup_->SetEffect(std::make_unique<MoveWithBounce>(spot.x, spot.y, 0, kFinalMoveSpeed));
        digitGroup_->SetEffect(std::make_unique<MoveWithBounce>(digitsAt.x + dx, digitsAt.y + dy, 0, kFinalMoveSpeed));
    }
    panelX_ = spot.x;
    panelY_ = spot.y;
}

void ScorePanel::ShowFinalScore() {
    if (g_Renderer == nullptr) {
        return;
    }
    finalGroup_->SetEffect(std::make_unique<ZoomDown>(kFinalZoomTicks, kFinalZoomScale, kFinalZoomDelay));
    // Ends a counting throb that may still run, so the longer final throb takes its place.
    badgeGroup_->DetachEffect();
    badgeGroup_->SetEffect(std::make_unique<Throb>(kNoDelay, kFinalThrobTicks, kFinalThrobPulses));
}
