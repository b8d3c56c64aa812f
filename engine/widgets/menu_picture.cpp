/*
 * Ties one hidden sprite to a sprite group of one layer, so that both are made and deleted
 * together. The sprite's alpha byte and the group's opacity are separate values with their own
 * accessors. Until Create has run with a renderer, group_ is null: readings give zero values and
 * changes do nothing.
 */
#include "engine/widgets/menu_picture.h"

#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"

MenuPicture::~MenuPicture() {
    Destroy();
}

void MenuPicture::Create(std::string_view path, Point position) {
    // A second Create would otherwise overwrite the old handle and leave its sprite undeleted.
    Destroy();
    if (g_Renderer == nullptr) {
        return;
    }
    sprite_ = MakeMenuSprite(path, position);
    group_ = std::make_unique<SpriteGroup>();
    group_->AddLayer(sprite_);
}

void MenuPicture::Destroy() {
    // The group goes first: its effect may still point at it.
    group_.reset();
    if (sprite_ != 0 && g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(sprite_);
    }
    // Lets Destroy run again, as the destructor does after an explicit call, without deleting a
    // sprite twice.
    sprite_ = 0;
}

int MenuPicture::GetSpriteAlpha() const {
    return ::GetSpriteAlpha(sprite_);
}

void MenuPicture::SetSpriteAlpha(int alpha) {
    ::SetSpriteAlpha(sprite_, alpha);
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
    TickEffectAndDropFinished(group_.get());
}
