#include "engine/widgets/picture_group.h"

#include <algorithm>

#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"

PictureGroup::PictureGroup() : group_(std::make_unique<SpriteGroup>()) {}

PictureGroup::~PictureGroup() {
    Destroy();
}

SpriteHandle PictureGroup::Add(std::string_view path, Point position, bool hidden, float scale) {
    if (g_Renderer == nullptr) {
        return 0;
    }
    const SpriteHandle sprite = MakeMenuSprite(path, position, hidden);
    // Before it joins the group, which keeps it as the layer's own scale.
    SpriteRecord& record = g_Renderer->GetSprite(sprite);
    record.scaleX = scale;
    record.scaleY = scale;
    sprites_.push_back(sprite);
    group_->AddLayer(sprite);
    return sprite;
}

void PictureGroup::Adopt(const std::vector<SpriteHandle>& sprites) {
    sprites_.insert(sprites_.end(), sprites.begin(), sprites.end());
}

void PictureGroup::Destroy() {
    // A new, empty group first: the old one's effect may still point at it.
    group_ = std::make_unique<SpriteGroup>();
    DeleteMenuSprites(sprites_);
}

int PictureGroup::GetSpriteAlpha() const {
    return sprites_.empty() ? 0 : ::GetSpriteAlpha(sprites_.front());
}

void PictureGroup::SetSpriteAlpha(int alpha) {
    for (const SpriteHandle sprite : sprites_) {
        ::SetSpriteAlpha(sprite, alpha);
    }
}

void PictureGroup::StepSpriteAlpha(int step) {
    SetSpriteAlpha(std::clamp(GetSpriteAlpha() + step, 0, 255));
}

void PictureGroup::SyncOpacityWithSprites() {
    // Rounded up, so that a faint picture still counts as shown.
    group_->SetAlpha((GetSpriteAlpha() * 100 + 254) / 255);
}

void PictureGroup::SetEffect(std::unique_ptr<Effect> effect) {
    group_->SetEffect(std::move(effect));
}

void PictureGroup::TickEffect() {
    TickEffectAndDropFinished(group_.get());
}
