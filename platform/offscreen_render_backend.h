#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render_backend.h"

namespace platform {

// A 1024 by 768 software target in memory; a test reads its frame pixel by
// pixel. Too slow for the game itself.
class OffscreenRenderBackend : public RenderBackend {
public:
    // keepsFrame: the target is never cleared between frames, as a window
    // that keeps its last frame over a present, and the back end is told so.
    explicit OffscreenRenderBackend(bool keepsFrame = false);
    ~OffscreenRenderBackend() override;

    bool IsReady() const;
    int LoadTexture(const std::string& path) override;
    void ReleaseTexture(int texture) override;
    void BeginFrame() override;
    void Draw(const DrawCommand& command) override;
    bool EndFrame() override;
    bool Reset() override;
    FrameStats GetFrameStats() const override;
    void SetSkipping(bool skipping) override;

    // 0xAARRGGBB of the last presented frame; 0 outside it.
    std::uint32_t ReadPixel(int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
