#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render_backend.h"

namespace platform {

// Draws nothing. Keeps a texture per readable PNG file (its size read from the
// header) so that the renderer's bookkeeping runs exactly as with a window;
// the game logic's tests and benchmarks run on it.
class NullRenderBackend : public RenderBackend {
public:
    int LoadTexture(const std::string& path) override;
    void ReleaseTexture(int texture) override;
    void BeginFrame() override;
    void Draw(const DrawCommand& command) override;
    bool EndFrame() override;
    bool Reset() override;

    // What tests look at.
    int GetLiveTextureCount() const { return static_cast<int>(textures_.size()); }
    const std::string& GetTexturePath(int texture) const;
    int GetFrameCount() const { return frames_; }
    const std::vector<DrawCommand>& GetLastFrame() const { return lastFrame_; }
    int GetResetCount() const { return resets_; }

    // Makes the next EndFrame report a lost device, and Reset fail while set.
    void SetDeviceLost(bool lost) { lost_ = lost; }

private:
    std::map<int, std::string> textures_;
    int nextTexture_ = 1;
    int frames_ = 0;
    int resets_ = 0;
    bool lost_ = false;
    std::vector<DrawCommand> currentFrame_;
    std::vector<DrawCommand> lastFrame_;
};

}  // namespace platform
