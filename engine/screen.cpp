/*
 * Keeps a page's name, its single pending command word and its stretched background picture. A
 * word set by SetCommand waits in pendingCommand_ until TakeCommand hands it out, and a pending
 * result word blocks replacement until then.
 */
#include "engine/screen.h"

#include "engine/command_words.h"
#include "engine/renderer.h"
#include "platform/debug_log.h"
#include "platform/render_backend.h"

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;

bool IsResult(const std::string& word) {
    return word == command::kGameWon || word == command::kGameLost;
}

}  // namespace

Screen::Screen(const std::string& name, bool timed) : name_(timed ? "Timed" + name : name), timed_(timed) {}

std::string Screen::TakeCommand() {
    std::string word = std::move(pendingCommand_);
    // A moved-from string has an unspecified value, so this clear is what makes the word go out
    // only once.
    pendingCommand_.clear();
    return word;
}

void Screen::SetCommand(std::string_view word) {
    if (IsResult(pendingCommand_)) {
        return;
    }
    pendingCommand_ = word;
}

void Screen::SetBackground(const std::string& path) {
    if (g_Renderer == nullptr) {
        return;
    }
    background_ = g_Renderer->CreatePicture(path);
    int width = 0;
    int height = 0;
    if (!platform::ReadImageSize(path, width, height) || width <= 0 || height <= 0) {
        // Without a size there is nothing to stretch by; the scales stay 1.
        platform::WriteDebugLine("Background size unreadable: " + path);
        return;
    }
    // Each axis gets its own factor: a 512 by 384 picture is scaled by 2 both ways, while one of
    // another shape is distorted to fill the screen.
    backgroundScaleX_ = kScreenWidth / static_cast<float>(width);
    backgroundScaleY_ = kScreenHeight / static_cast<float>(height);
    SpriteRecord& record = g_Renderer->GetSprite(background_);
    record.scaleX = backgroundScaleX_;
    record.scaleY = backgroundScaleY_;
}
