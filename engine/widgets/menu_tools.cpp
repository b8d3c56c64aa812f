/*
 * Wraps the sound manager, the renderer and effect ticking for the menu widgets. The alpha, sound
 * and delete helpers check for a missing manager or renderer themselves, while MakeMenuSprite and
 * ImageSize use g_Renderer unchecked, so their callers must test it first.
 */
#include "engine/widgets/menu_tools.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/animatable.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"

void PlayMenuSound(const char* name) {
    if (g_SoundManager != nullptr) {
        g_SoundManager->Play(name);
    }
}

SpriteHandle MakeMenuSprite(std::string_view path, Point position, bool hidden) {
    const SpriteHandle sprite = g_Renderer->CreatePicture(std::string(path));
    SpriteRecord& record = g_Renderer->GetSprite(sprite);
    record.x = position.x;
    record.y = position.y;
    if (hidden) {
        record.alpha = 0;
    }
    return sprite;
}

Size ImageSize(SpriteHandle sprite) {
    const SpriteRecord& record = g_Renderer->GetSprite(sprite);
    return {static_cast<int>(record.imageWidth), static_cast<int>(record.imageHeight)};
}

int GetSpriteAlpha(SpriteHandle sprite) {
    return g_Renderer != nullptr && sprite != 0 ? g_Renderer->GetSprite(sprite).alpha : 0;
}

void SetSpriteAlpha(SpriteHandle sprite, int alpha) {
    if (g_Renderer != nullptr && sprite != 0) {
        // Clamped before the narrowing, since as a byte 280 would wrap to 24 and -25 to 231.
        g_Renderer->GetSprite(sprite).alpha = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    }
}

void DeleteMenuSprites(std::vector<SpriteHandle>& sprites) {
    if (g_Renderer != nullptr) {
        for (const SpriteHandle sprite : sprites) {
            g_Renderer->DeleteSprite(sprite);
        }
    }
    // Emptied even without a renderer, so no stale handle stays behind.
    sprites.clear();
}

void TickEffectAndDropFinished(Animatable* animatable) {
    if (animatable == nullptr) {
        return;
    }
    animatable->TickEffect();
    // Asked after the tick, so an effect that ends on this tick is detached in the same call.
    if (!animatable->HasNoEffect() && !animatable->IsEffectRunning()) {
        animatable->DetachEffect();
    }
}
