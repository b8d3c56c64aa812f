/*
 * Does a renderer's bookkeeping without drawing: textures are ids mapped to paths, and commands
 * gather in one list until EndFrame swaps it into the list that tests read.
 */
#include "platform/null_render_backend.h"

namespace platform {

int NullRenderBackend::LoadTexture(const std::string& path) {
    int width = 0;
    int height = 0;
    if (!ReadImageSize(path, width, height)) {
        return 0;
    }
    // Ids count up from 1 and are not reused after a release, which leaves 0 free to mean failure.
    const int texture = nextTexture_++;
    textures_.emplace(texture, path);
    return texture;
}

void NullRenderBackend::ReleaseTexture(int texture) {
    textures_.erase(texture);
}

const std::string& NullRenderBackend::GetTexturePath(int texture) const {
    static const std::string none;
    const auto found = textures_.find(texture);
    return found == textures_.end() ? none : found->second;
}

void NullRenderBackend::BeginFrame() {
    currentFrame_.clear();
}

void NullRenderBackend::Draw(const DrawCommand& command) {
    currentFrame_.push_back(command);
}

bool NullRenderBackend::EndFrame() {
    ++frames_;
    lastFrame_.swap(currentFrame_);
    return !lost_;
}

bool NullRenderBackend::Reset() {
    ++resets_;
    return !lost_;
}

}  // namespace platform
