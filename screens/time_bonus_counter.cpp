#include "screens/time_bonus_counter.h"

#include <algorithm>
#include <cstddef>

#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "engine/widgets/menu_tools.h"
#include "screens/digit_places.h"
#include "screens/panel_sprite.h"

namespace {

constexpr int kLowestValue = 100;
constexpr int kHighestValue = 999;
constexpr int kPlaces = 3;
constexpr int kDigitsPerPlace = 10;
// The digits' top-left inside the picture: hundreds, tens, units.
constexpr int kHundredsOffsetX = 32;
constexpr int kDigitOffsetY = 44;
// Above this the win count-down takes five points a tick.
constexpr int kFastRunDownAbove = 50;
constexpr int kFastRunDownStep = 5;
constexpr int kTingEveryFrames = 20;
// While the level is played the bonus loses a point a second.
constexpr int kPlayDecrementEveryFrames = 50;

}  // namespace

TimeBonusCounter::TimeBonusCounter(int x, int y, int value)
    : x_(x), y_(y), value_(std::clamp(value, kLowestValue, kHighestValue)) {
    if (g_Renderer == nullptr) {
        return;
    }
    group_ = std::make_unique<SpriteGroup>();
    // Made in place rather than moved there as a group, so a picture that
    // did not load leaves the others where they belong.
    image_ = MakePanelSprite("Data/Images/TimeBonus.png", {x, y});
    group_->AddLayer(image_);
    for (int place = 0; place < kPlaces; ++place) {
        const int offset = kDigitAdvance * (kPlaces - 1 - place);
        AppendDigitPlace(digitSprites_, {x + kHundredsOffsetX + offset, y + kDigitOffsetY});
    }
    for (const SpriteHandle digit : digitSprites_) {
        group_->AddLayer(digit);
    }
    // Everything is hidden: the group's own opacity says so too, which is what
    // the digits follow when the picture did not load.
    group_->SetAlpha(0);
}

TimeBonusCounter::~TimeBonusCounter() {
    group_.reset();
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(image_);
    }
    DeleteMenuSprites(digitSprites_);
}

void TimeBonusCounter::Decrement() {
    if (value_ > 0) {
        --value_;
    }
}

void TimeBonusCounter::OnPlayTick() {
    if (g_FrameCounter % kPlayDecrementEveryFrames == 0) {
        Decrement();
    }
}

void TimeBonusCounter::RunDown() {
    if (value_ <= 0) {
        return;
    }
    const int steps = value_ > kFastRunDownAbove ? kFastRunDownStep : 1;
    for (int i = 0; i < steps; ++i) {
        Decrement();
    }
    if (g_FrameCounter % kTingEveryFrames == 0) {
        PlayMenuSound("Ting");
    }
}

void TimeBonusCounter::SetEffect(std::unique_ptr<Effect> effect) {
    if (!effect || !group_) {
        return;
    }
    group_->DetachEffect();
    group_->SetEffect(std::move(effect));
}

void TimeBonusCounter::Update() {
    if (!group_ || g_Renderer == nullptr) {
        return;
    }
    TickEffectAndDropFinished(group_.get());
    const int alpha = image_ != 0 ? GetSpriteAlpha(image_) : group_->GetAlpha() * 255 / 100;
    ShowDigits(digitSprites_, value_, alpha);
    const float s = group_->GetScale().x;
    if (s != 1.0f) {
        // The digits spread with the enlarged picture instead of scaling
        // about the group's corner.
        const int spreadX = SafeTrunc(30.0 * (s - 1.0));
        const int spreadY = SafeTrunc(18.5 * (s - 1.0));
        const int advance = SafeTrunc(static_cast<double>(kDigitAdvance) * s);
        for (std::size_t i = 0; i < digitSprites_.size(); ++i) {
            if (digitSprites_[i] == 0) {
                continue;
            }
            const int place = static_cast<int>(i) / kDigitsPerPlace;
            SpriteRecord& record = g_Renderer->GetSprite(digitSprites_[i]);
            record.x = x_ + kHundredsOffsetX + (kPlaces - 1 - place) * advance - spreadX;
            record.y = y_ + kDigitOffsetY - spreadY;
        }
    }
}
