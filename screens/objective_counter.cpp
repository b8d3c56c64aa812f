/*
 * Draws a level goal as digit sprites in one group, laid out around the units digit of the current
 * value. The constructor fixes the creation order (glow layers if layered, current value, slash,
 * target), and Update later tells these parts apart by index alone, so the two must change
 * together. The owner places the group, hands it effects and calls Update every tick, which also
 * runs the glow fade once StartHighlight has been called. Without a renderer there is no group and
 * no sprite, and only the current value is kept.
 */
#include "screens/objective_counter.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/int_to_string.h"
#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"
#include "screens/panel_sprite.h"

namespace {

// Digits overlap a little: 25 pixels from one to the next.
constexpr int kDigitAdvance = 25;
constexpr int kGlowLayers = 3;
constexpr int kGlowFadeStep = 20;
// The sprite counts of a layered counter, and which of its sprites are the
// glow and which the slash and target, in creation order.
constexpr int kOneDigitLayeredCount = 6;
// Six glow sprites, two current digits, the slash and two target digits make 11; the one-digit
// form is 3 + 1 + 1 + 1 = 6.
constexpr int kTwoDigitLayeredCount = 11;
constexpr int kSmallCount = 4;
constexpr int kEightCount = 8;
constexpr Point kSmallCentre{44, 48};
constexpr Point kEightCentre{57, 48};

struct HighlightSprites {
    int glowEnd;      // sprites 0 .. glowEnd - 1 glow
    int uncoverFrom;  // sprites uncoverFrom .. end appear
};

// Digit pictures: "Obj" + digit, and its glow layers "Obj" + digit + "_Layer" + k.
std::string DigitPath(int digit, int layer) {
    std::string path = "Data/Images/Obj" + IntToString(digit);
    if (layer > 0) {
        path += "_Layer" + IntToString(layer);
    }
    return path + ".png";
}

}  // namespace

ObjectiveCounter::ObjectiveCounter(int current, int target, bool layered) : current_(current) {
    if (g_Renderer == nullptr) {
        return;
    }
    group_ = std::make_unique<SpriteGroup>();
    // Only the drawn value is clamped: 120 shows as 99, while GetCurrent still returns 120.
    const int value = std::clamp(current, 0, 99);
    const int units = value % 10;
    const int tens = value / 10;
    if (layered) {
        for (int layer = kGlowLayers; layer >= 1; --layer) {
            Add(units, layer, {0, 0});
            if (tens > 0) {
                Add(tens, layer, {-kDigitAdvance, 0});
                tensLayers_ = true;
            }
        }
    }
    Add(units, 0, {0, 0});
    if (tens > 0) {
        Add(tens, 0, {-kDigitAdvance, 0});
    }
    const std::size_t slash = sprites_.size();
    sprites_.push_back(MakePanelSprite("Data/Images/ObjSlash.png", {kDigitAdvance, 0}));
    const int goal = std::clamp(target, 0, 99);
    if (goal / 10 > 0) {
        Add(goal / 10, 0, {2 * kDigitAdvance, 0});
    }
    // A target of 7 has its digit at x 50; a target of 12 has the 1 at 50 and the 2 at 75.
    Add(goal % 10, 0, {goal >= 10 ? 3 * kDigitAdvance : 2 * kDigitAdvance, 0});
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        // Only the glowing current value shows until the highlight.
        SetSpriteAlpha(sprites_[i], layered && i >= slash ? 0 : 255);
        group_->AddLayer(sprites_[i]);
    }
}

ObjectiveCounter::~ObjectiveCounter() {
    // The group is released before the sprites it layers are deleted.
    group_.reset();
    DeleteMenuSprites(sprites_);
}

// A picture that did not load still takes its place in the list as handle 0, which keeps the
// counts and indexes in Place and Update valid.
void ObjectiveCounter::Add(int digit, int layer, Point position) {
    sprites_.push_back(MakePanelSprite(DigitPath(digit, layer), position));
}

void ObjectiveCounter::SetPosition(int x, int y) {
    if (group_) {
        group_->SetPosition(x, y);
    }
}

void ObjectiveCounter::Place(int x, int y) {
    const int count = static_cast<int>(sprites_.size());
    if (count <= kSmallCount) {
        SetPosition(x - kSmallCentre.x, y - kSmallCentre.y);
    } else if (count == kEightCount) {
        SetPosition(x - kEightCentre.x, y - kEightCentre.y);
    }
}

void ObjectiveCounter::SetEffect(std::unique_ptr<Effect> effect) {
    if (group_) {
        group_->SetEffect(std::move(effect));
    }
}

std::unique_ptr<Effect> ObjectiveCounter::TakeEffect() {
    return group_ ? group_->DetachEffect() : nullptr;
}

bool ObjectiveCounter::IsEffectRunning() const {
    return group_ && group_->IsEffectRunning();
}

void ObjectiveCounter::Update() {
    const int count = static_cast<int>(sprites_.size());
    if (highlight_ && g_Renderer != nullptr && count > 2) {
        // From 255, steps of 20 reach 15 after twelve ticks and stop at 0 on the thirteenth.
        glowAlpha_ = std::max(glowAlpha_ - kGlowFadeStep, 0);
        // These defaults select no sprite, so an unlayered counter keeps its full alpha during a
        // highlight.
        HighlightSprites parts{0, count};
        if (count == kOneDigitLayeredCount) {
            parts = {3, 4};
        } else if (count == kTwoDigitLayeredCount) {
            parts = {6, 8};
        }
        for (int i = 0; i < count; ++i) {
            const SpriteHandle sprite = sprites_[static_cast<std::size_t>(i)];
            if (i < parts.glowEnd) {
                SetSpriteAlpha(sprite, glowAlpha_);
            } else if (i >= parts.uncoverFrom) {
                SetSpriteAlpha(sprite, 255 - glowAlpha_);
            }
        }
    }
    if (group_) {
        group_->TickEffect();
    }
}
