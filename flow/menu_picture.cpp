/*
 * Owns one renderer sprite and the group that fades, moves and animates it. Create makes the pair
 * and Destroy frees it, and without a pair the other methods do nothing or give back zero values.
 * Opacity has two separate scales: 0 to 255 on the sprite, percent on the group.
 */
#include "flow/menu_picture.h"

#include <algorithm>
#include <string>

#include "engine/renderer.h"

MenuPicture::~MenuPicture() {
    Destroy();
}

void MenuPicture::Create(std::string_view path, Point position) {
    Destroy();
    if (g_Renderer == nullptr) {
        return;
    }
    sprite_ = g_Renderer->CreatePicture(std::string(path));
    SpriteRecord& record = g_Renderer->GetSprite(sprite_);
    record.x = position.x;
    record.y = position.y;
    // Starts invisible, so a new picture shows only once something raises this alpha.
    record.alpha = 0;
    group_ = std::make_unique<SpriteGroup>();
    group_->AddLayer(sprite_);
}

void MenuPicture::Destroy() {
    // The group goes first: its effect may still point at it.
    group_.reset();
    if (sprite_ != 0 && g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(sprite_);
    }
    sprite_ = 0;
}

int MenuPicture::GetSpriteAlpha() const {
    if (g_Renderer == nullptr || sprite_ == 0) {
        return 0;
    }
    return g_Renderer->GetSprite(sprite_).alpha;
}

void MenuPicture::SetSpriteAlpha(int alpha) {
    if (g_Renderer == nullptr || sprite_ == 0) {
        return;
    }
    // Clamped before the cast: 300 becomes 255, where the bare cast would give 44.
    g_Renderer->GetSprite(sprite_).alpha = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
}

int MenuPicture::GetOpacity() const {
    return group_ ? group_->GetAlpha() : 0;
}

void MenuPicture::SetOpacity(int percent) {
    if (group_) {
        group_->SetAlpha(percent);
    }
}

Point MenuPicture::GetPosition() const {
    return group_ ? group_->GetPosition() : Point{};
}

void MenuPicture::SetPosition(Point position) {
    if (group_) {
        group_->SetPosition(position.x, position.y);
    }
}

void MenuPicture::SetEffect(std::unique_ptr<Effect> effect) {
    if (group_) {
        group_->SetEffect(std::move(effect));
    }
}

void MenuPicture::DropEffect() {
    if (group_) {
        group_->DetachEffect();
    }
}

bool MenuPicture::IsEffectRunning() const {
    return group_ && group_->IsEffectRunning();
}

void MenuPicture::TickEffect() {
    if (!group_) {
        return;
    }
    group_->TickEffect();
    // A finished effect is dropped in the tick that ends it, so it is not ticked again.
    if (!group_->HasNoEffect() && !group_->IsEffectRunning()) {
        group_->DetachEffect();
    }
}
