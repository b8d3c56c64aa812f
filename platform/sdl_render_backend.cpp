#include "platform/sdl_render_backend.h"

#include <cmath>

#include "platform/png_image.h"

namespace platform {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, bool smooth)
    : renderer_(renderer), window_(window), smooth_(smooth) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_) {
        if (texture.texture != nullptr) {
            SDL_DestroyTexture(texture.texture);
        }
    }
}

bool SdlRenderBackend::Upload(Texture& texture) const {
    RgbaImage image;
    if (!LoadPngImage(texture.path, image)) {
        return false;
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                          image.height);
    if (made == nullptr) {
        return false;
    }
    SDL_UpdateTexture(made, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    texture.texture = made;
    texture.width = image.width;
    texture.height = image.height;
    return true;
}

int SdlRenderBackend::LoadTexture(const std::string& path) {
    Texture texture;
    texture.path = path;
    if (!Upload(texture)) {
        return 0;
    }
    const int id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlRenderBackend::ReleaseTexture(int texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) {
        return;
    }
    if (found->second.texture != nullptr) {
        SDL_DestroyTexture(found->second.texture);
    }
    textures_.erase(found);
}

void SdlRenderBackend::BeginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    const auto found = textures_.find(command.texture);
    if (found == textures_.end() || found->second.texture == nullptr) {
        return;
    }
    SDL_Texture* texture = found->second.texture;
    const bool whole = command.srcLeft == 0 && command.srcTop == 0 && command.srcRight == 0 && command.srcBottom == 0;
    SDL_Rect source{command.srcLeft, command.srcTop, command.srcRight - command.srcLeft,
                    command.srcBottom - command.srcTop};
    if (!whole && (source.w <= 0 || source.h <= 0)) {
        return;  // an empty or inverted rectangle shows nothing
    }
    const float width = static_cast<float>(whole ? found->second.width : source.w) * command.scaleX;
    const float height = static_cast<float>(whole ? found->second.height : source.h) * command.scaleY;

    // SDL wants a positive box; a negative scale mirrors the image and grows
    // the box the other way from the same corner.
    int flip = SDL_FLIP_NONE;
    SDL_FRect box{command.x, command.y, width, height};
    SDL_FPoint centre{command.centreX, command.centreY};
    if (width < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
        box.x += width;
        box.w = -width;
        centre.x -= width;
    }
    if (height < 0) {
        flip |= SDL_FLIP_VERTICAL;
        box.y += height;
        box.h = -height;
        centre.y -= height;
    }
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(command.argb >> 16), static_cast<Uint8>(command.argb >> 8),
                           static_cast<Uint8>(command.argb));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(command.argb >> 24));
    // A positive rotation turns anticlockwise on screen; SDL turns clockwise.
    const double degrees = -static_cast<double>(command.rotation) * 180.0 / M_PI;
    SDL_RenderCopyExF(renderer_, texture, whole ? nullptr : &source, &box, degrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderBackend::EndFrame() {
    SDL_RenderPresent(renderer_);
    return true;  // SDL reports a lost device by an event, not here
}

bool SdlRenderBackend::Reset() {
    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        return false;  // nothing to draw to until the window is back
    }
    // After a device reset SDL's textures are gone: rebuild each from its file,
    // keeping its id, so the renderer's cache stays as it was.
    for (auto& [id, texture] : textures_) {
        if (texture.texture != nullptr) {
            SDL_DestroyTexture(texture.texture);
            texture.texture = nullptr;
        }
        Upload(texture);
    }
    return true;
}

}  // namespace platform
