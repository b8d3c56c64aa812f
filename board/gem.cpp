/*
 * Draws a jewel as a glow, a body and four sparkle pictures, layered in one SpriteGroup that
 * places and animates them together. Update runs the group's effect first, then the glow's pulse
 * and the sparkles, so both work from the opacity the effect has just left. Without a renderer no
 * group is made, and calls then do nothing or return an empty value.
 */
#include "board/gem.h"

#include <algorithm>
#include <string>

#include "board/board_colours.h"
#include "engine/effect.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"

namespace {

SpriteHandle MakeGemSprite(const std::string& path, int x, int y, std::uint8_t alpha) {
    const SpriteHandle handle = g_Renderer->CreatePicture(path);
    // Handle 0 stands for no sprite and has no record to fill in.
    if (handle != 0) {
        SpriteRecord& record = g_Renderer->GetSprite(handle);
        record.x = x;
        record.y = y;
        record.alpha = alpha;
    }
    return handle;
}

}  // namespace

Gem::Gem(int colour, int x, int y) : colour_(colour) {
    if (g_Renderer == nullptr) {
        return;
    }
    glowSprite_ = MakeGemSprite("Data/Images/GemmeGlow.png", x, y, 0);
    gemSprite_ = MakeGemSprite("Data/Images/Gemme" + ColourDigitText(colour) + ".png", x, y, 255);
    for (int k = 0; k < 4; ++k) {
        sparkleSprites_[k] = MakeGemSprite("Data/Images/GemmeSparkle" + std::to_string(k + 1) + ".png", x, y, 0);
    }
    group_ = std::make_unique<SpriteGroup>();
    group_->AddLayer(glowSprite_);
    group_->AddLayer(gemSprite_);
    for (SpriteHandle sparkle : sparkleSprites_) {
        group_->AddLayer(sparkle);
    }
}

Gem::~Gem() {
    // The group is released before the sprites it layers, so it never outlives their handles; the
    // gem deletes the sprites itself.
    if (group_) {
        group_->DetachEffect();
        group_.reset();
    }
    if (g_Renderer != nullptr) {
        for (SpriteHandle handle : {gemSprite_, glowSprite_}) {
            if (handle != 0) g_Renderer->DeleteSprite(handle);
        }
        for (SpriteHandle handle : sparkleSprites_) {
            if (handle != 0) g_Renderer->DeleteSprite(handle);
        }
    }
}

void Gem::SetPosition(int x, int y) {
    if (group_) group_->SetPosition(x, y);
}

void Gem::MoveBy(int dx, int dy) {
    if (group_) group_->MoveBy(dx, dy);
}

void Gem::SetScale(float scaleX, float scaleY) {
    if (group_) group_->SetScale(scaleX, scaleY);
}

void Gem::Resize(int width, int height) {
    if (group_) group_->Resize(width, height);
}

bool Gem::SetEffect(std::unique_ptr<Effect> effect) {
    if (!group_) {
        // The effect was passed by value, so it is destroyed here even though it was never used.
        return false;
    }
    group_->SetEffect(std::move(effect));
    return true;
}

std::unique_ptr<Effect> Gem::DetachEffect() {
    return group_ ? group_->DetachEffect() : nullptr;
}

std::unique_ptr<Effect> Gem::CancelEffect() {
    return group_ ? group_->CancelEffect() : nullptr;
}

bool Gem::IsEffectRunning() const {
    return group_ && group_->IsEffectRunning();
}

Point Gem::GetCentre() const {
    return group_ ? group_->GetCentre() : Point{};
}

void Gem::BringToFront() {
    if (g_Renderer == nullptr || !group_) {
        return;
    }
    // Raised from back to front: each call lifts its sprite over the earlier ones, leaving the
    // glow behind the body and the sparkles on top.
    for (SpriteHandle handle : {glowSprite_, gemSprite_}) {
        if (handle != 0) g_Renderer->BringToFront(handle);
    }
    for (SpriteHandle handle : sparkleSprites_) {
        if (handle != 0) g_Renderer->BringToFront(handle);
    }
}

void Gem::PulseGlow() {
    // The parity of the glow's alpha is its direction: even values climb by
    // 10, odd ones fall by 10 (255 is odd, so the top turns it round).
    SpriteRecord& glow = g_Renderer->GetSprite(glowSprite_);
    const unsigned alpha = glow.alpha;
    unsigned next = alpha % 2 == 0 ? alpha + 10u : alpha - 10u;
    // The ends are snapped to keep the parity rule going: 250 climbs to 260 and becomes 255, which
    // is odd and falls; 15 falls to 5 and becomes 0, which is even and climbs.
    if (next < 10u) {
        next = 0;
    } else if (next > 250u) {
        next = 255;
    }
    // The group's alpha is a percentage, so at 50 the glow gets no higher than 127.
    const unsigned cap = static_cast<unsigned>(std::clamp(group_->GetAlpha() * 255 / 100, 0, 255));
    glow.alpha = static_cast<std::uint8_t>(std::min(next, cap));
}

void Gem::StepSparkle() {
    if (currentSparkle_ == 0) {
        // While no sparkle runs, each tick has a one in ten chance to start one; the numbers are 1
        // to 4 because 0 means none.
        if (RandomInt(10) == 0) {
            currentSparkle_ = RandomInt(4) + 1;
            sparkleFrame_ = 0;
        }
        return;
    }
    ++sparkleFrame_;
    const int f = sparkleFrame_;
    SpriteRecord& sparkle = g_Renderer->GetSprite(sparkleSprites_[currentSparkle_ - 1]);
    if (f < 16) {
        // Frames 1 to 15 rise from 16 to 240, frame 16 gives 255 and frame 31 gives 15. Without
        // the 1 taken off below, frame 16 would be 256, which wraps to 0 in eight bits.
        sparkle.alpha = static_cast<std::uint8_t>(16 * f);
    } else if (f < 32) {
        sparkle.alpha = static_cast<std::uint8_t>(16 * (32 - f) - 1);
    } else {
        sparkle.alpha = 0;
        currentSparkle_ = 0;
    }
}

void Gem::Update() {
    ++tickCounter_;
    if (!group_ || g_Renderer == nullptr) {
        return;
    }
    group_->TickEffect();
    PulseGlow();
    // On a nearly invisible gem the sparkles are blanked and StepSparkle is skipped, so a sparkle
    // under way keeps its frame and goes on from there later.
    if (group_->GetAlpha() < 10) {
        for (SpriteHandle handle : sparkleSprites_) {
            g_Renderer->GetSprite(handle).alpha = 0;
        }
        return;
    }
    StepSparkle();
}
