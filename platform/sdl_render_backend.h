#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "platform/render_backend.h"

namespace platform {

// Draws through an SDL renderer (the window's accelerated one, or a software
// one on an offscreen surface). Only platform/ sees this header.
class SdlRenderBackend : public RenderBackend {
public:
    // smooth: linear filtering of scaled and turned sprites.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, bool smooth);
    ~SdlRenderBackend() override;

    int LoadTexture(const std::string& path) override;
    void ReleaseTexture(int texture) override;
    void BeginFrame() override;
    void Draw(const DrawCommand& command) override;
    bool EndFrame() override;
    bool Reset() override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::string path;
    };

    bool Upload(Texture& texture) const;

    SDL_Renderer* renderer_;
    SDL_Window* window_;  // null offscreen
    bool smooth_;
    std::map<int, Texture> textures_;
    int nextTexture_ = 1;
};

}  // namespace platform
