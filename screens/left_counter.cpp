/*
 * Shows how many lines or monsters are left as one of seven pictures stacked on the same spot,
 * chosen by alpha. The pictures are layers of one group, so a throb acts on them together, while
 * Update fades in the chosen picture or steps the colour cycle.
 */
#include "screens/left_counter.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/effects/throb.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"
#include "screens/panel_sprite.h"

namespace {

constexpr int kFrameCount = 7;
constexpr Point kLinesSpot{46, 183};
constexpr Point kMonstersSpot{26, 213};
constexpr int kFadeInStep = 10;
constexpr int kThrobTicks = 15;
constexpr int kThrobPulses = 2;

}  // namespace

LeftCounter::LeftCounter(int colourCount, bool monsters)
    : group_(std::make_unique<SpriteGroup>()), cycle_(colourCount) {
    if (g_Renderer == nullptr) {
        return;
    }
    const std::string name = monsters ? "Data/Images/MonstersLeft" : "Data/Images/LinesLeft";
    for (int digit = 1; digit <= kFrameCount; ++digit) {
        // Added in digit order, which is their draw order.
        const SpriteHandle frame =
            MakePanelSprite(name + IntToString(digit) + ".png", monsters ? kMonstersSpot : kLinesSpot);
        frames_.push_back(frame);
        group_->AddLayer(frame);
    }
}

LeftCounter::~LeftCounter() {
    // The group holds these sprites as layers, so it goes before they are deleted.
    group_.reset();
    DeleteMenuSprites(frames_);
}

void LeftCounter::Throb() {
    // The leading :: is needed: inside the class, plain Throb names this method, not the effect.
    group_->SetEffect(std::make_unique<::Throb>(0, kThrobTicks, kThrobPulses));
}

void LeftCounter::Update() {
    if (!cycling_ && fadingIn_ && fadeAlpha_ < 255) {
        // The cap matters because steps of 10 from 0 reach 250, then would pass 255.
        fadeAlpha_ = std::min(fadeAlpha_ + kFadeInStep, 255);
        // Digit 1 is frame 0. A digit of 0 would wrap to a huge index, which the size test below
        // rejects.
        const std::size_t shown = static_cast<std::size_t>(g_ColourDigits[static_cast<std::size_t>(shownColour_)] - 1);
        if (shown < frames_.size()) {
            SetSpriteAlpha(frames_[shown], fadeAlpha_);
        }
    }
    if (g_Renderer != nullptr && cycling_) {
        cycle_.Step(frames_);
    }
    TickEffectAndDropFinished(group_.get());
}
