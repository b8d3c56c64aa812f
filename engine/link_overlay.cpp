#include "engine/link_overlay.h"

#include <algorithm>
#include <string>

#include "engine/animatable.h"
#include "engine/link_image_table.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"

LinkOverlay::LinkOverlay(int delay, int duration) : delay_(delay), duration_(duration) {}

LinkOverlay::~LinkOverlay() {
    if (g_Renderer == nullptr) {
        return;
    }
    for (const SpriteHandle sprite : sprites_) {
        g_Renderer->DeleteSprite(sprite);
    }
}

void LinkOverlay::AddLink(int type) {
    if (g_Renderer == nullptr) {
        return;
    }
    SpriteHandle sprite = 0;
    if (type >= 1 && type <= static_cast<int>(kLinkImages.size())) {
        sprite = g_Renderer->CreatePicture(std::string(kLinkImages[static_cast<std::size_t>(type - 1)]));
    }
    types_.push_back(type);
    sprites_.push_back(sprite);
}

void LinkOverlay::Start(Animatable* target) {
    BeginDelay(delay_);
    if (g_Renderer != nullptr && target != nullptr) {
        const Point position = target->GetPosition();
        const ScaleXY scale = target->GetScale();
        for (const SpriteHandle sprite : sprites_) {
            if (sprite == 0) {
                continue;
            }
            SpriteRecord& record = g_Renderer->GetSprite(sprite);
            record.x = position.x;
            record.y = position.y;
            record.scaleX = scale.x;
            record.scaleY = scale.y;
            record.alpha = 0;
        }
    }
    Effect::Start(target);
}

bool LinkOverlay::CanTouchLinks() const {
    return g_Renderer != nullptr && target_ != nullptr && !target_->IsLinkOverlaySuppressed();
}

void LinkOverlay::SetLinkAlpha(int alpha) const {
    for (const SpriteHandle sprite : sprites_) {
        if (sprite != 0) {
            g_Renderer->GetSprite(sprite).alpha = static_cast<std::uint8_t>(alpha);
        }
    }
}

void LinkOverlay::Update() {
    if (frameCounter_ < 0 || !CanTouchLinks()) {
        return;
    }
    const int left = static_cast<int>(
        static_cast<long long>(duration_ - frameCounter_) * 100 / static_cast<long long>(SafeDivisor(duration_)));
    const int opacity = std::clamp(100 - left, 0, 100);
    SetLinkAlpha(opacity * 255 / 100);
}

bool LinkOverlay::IsFinished() const {
    return HasReached(duration_);
}

void LinkOverlay::Finish() {
    if (CanTouchLinks()) {
        SetLinkAlpha(255);
    }
}

std::unique_ptr<Effect> LinkOverlay::Clone() const {
    auto copy = std::make_unique<LinkOverlay>(delay_, duration_);
    for (const int type : types_) {
        copy->AddLink(type);
    }
    return copy;
}
