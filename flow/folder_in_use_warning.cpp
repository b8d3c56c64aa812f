/*
 * Owns one sprite from constructor to destructor; the handle stays 0 when nothing is to be shown
 * or no picture could be made, and the other methods then do nothing.
 */
#include "flow/folder_in_use_warning.h"

#include "engine/renderer.h"
#include "platform/game_surface.h"

namespace {

constexpr const char* kPicture = "Data/Images/FolderInUse.png";
constexpr int kTop = 4;

}  // namespace

FolderInUseWarning::FolderInUseWarning(bool show) {
    if (!show || g_Renderer == nullptr) return;
    sprite_ = g_Renderer->CreatePicture(kPicture);
    if (sprite_ == 0) return;
    SpriteRecord& record = g_Renderer->GetSprite(sprite_);
    record.x = (platform::kSurfaceWidth - static_cast<int>(record.imageWidth)) / 2;
    record.y = kTop;
}

FolderInUseWarning::~FolderInUseWarning() {
    // The renderer is a global with its own lifetime, so it is tested again here.
    if (sprite_ != 0 && g_Renderer != nullptr) g_Renderer->DeleteSprite(sprite_);
}

void FolderInUseWarning::KeepOnTop() {
    if (sprite_ != 0 && g_Renderer != nullptr) g_Renderer->BringToFront(sprite_);
}
