/*
 * Lays link pictures over a target and fades them in. AddLink fills the list before the start,
 * ReadStart copies the target's place and scale to the pictures and hides them, and Apply and
 * ApplyFinal then change nothing but their alpha. The effect owns its sprites and deletes them in
 * its destructor, so a clone has to create its own.
 */
#include "engine/link_overlay.h"

#include <algorithm>
#include <string>

#include "engine/link_image_table.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"

LinkOverlay::LinkOverlay(int delay, int duration) : TimedEffect(delay, duration) {}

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
    // Both lists grow together, even when no picture was made: handle 0 marks that entry, and the
    // loops that write records skip it.
    types_.push_back(type);
    sprites_.push_back(sprite);
}

void LinkOverlay::ReadStart(Animatable& target) {
    if (g_Renderer == nullptr) {
        return;
    }
    const Point position = target.GetPosition();
    const ScaleXY scale = target.GetScale();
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

void LinkOverlay::SetLinkAlpha(int alpha) const {
    if (g_Renderer == nullptr) {
        return;
    }
    for (const SpriteHandle sprite : sprites_) {
        if (sprite != 0) {
            g_Renderer->GetSprite(sprite).alpha = static_cast<std::uint8_t>(alpha);
        }
    }
}

void LinkOverlay::Apply(Animatable& target, int frame) {
    if (target.IsLinkOverlaySuppressed()) {
        return;
    }
    // The percentage still to go, widened so that the product cannot overflow. At frame 10 of 30
    // it is 2000 / 30 = 66, so the opacity is 34 and the alpha 34 * 255 / 100 = 86.
    const long long left = static_cast<long long>(GetDuration() - frame) * 100 / SafeDivisor(GetDuration());
    const int opacity = static_cast<int>(std::clamp(100 - left, 0LL, 100LL));
    SetLinkAlpha(opacity * 255 / 100);
}

void LinkOverlay::ApplyFinal(Animatable& target) {
    if (!target.IsLinkOverlaySuppressed()) {
        SetLinkAlpha(255);
    }
}

std::unique_ptr<Effect> LinkOverlay::Clone() const {
    auto copy = std::make_unique<LinkOverlay>(GetDelay(), GetDuration());
    // Replaying the types, not the handles, keeps two effects from deleting the same sprites.
    for (const int type : types_) {
        copy->AddLink(type);
    }
    return copy;
}
