/*
 * Loads one image into a static texture and draws whole frames of it with plain SDL calls. The
 * constructor does all that can fail and leaves the texture null when it does; IsReady and
 * DrawFrame go by that pointer.
 */
#include "platform/raw_sdl_sprites.h"

#include <SDL.h>

#include <cmath>

#include "platform/png_image.h"

namespace platform {

struct RawSdlSprites::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

RawSdlSprites::RawSdlSprites(Window& window, const std::string& imagePath, bool smooth)
    : impl_(std::make_unique<Impl>()) {
    impl_->renderer = window.GetSdlRenderer();
    RgbaImage image;
    if (impl_->renderer == nullptr || !LoadPngImage(imagePath, image)) {
        return;
    }
    impl_->texture =
        SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (impl_->texture != nullptr) {
        SDL_UpdateTexture(impl_->texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(impl_->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(impl_->texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        impl_->width = image.width;
        impl_->height = image.height;
    }
}

// The renderer is the window's and is not destroyed here. SDL frees a renderer's textures along
// with it, so this object must go first.
RawSdlSprites::~RawSdlSprites() {
    if (impl_->texture != nullptr) {
        SDL_DestroyTexture(impl_->texture);
    }
}

bool RawSdlSprites::IsReady() const {
    return impl_->texture != nullptr;
}

void RawSdlSprites::DrawFrame(const std::vector<DrawCommand>& sprites) {
    if (impl_->texture == nullptr) {
        return;
    }
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    for (const DrawCommand& sprite : sprites) {
        // The casts keep the low byte: 0x80FF4020 gives red 0xFF, green 0x40, blue 0x20 and alpha
        // 0x80. The modulation stays on the texture, so it is set anew for each sprite.
        SDL_SetTextureColorMod(impl_->texture, static_cast<Uint8>(sprite.argb >> 16),
                               static_cast<Uint8>(sprite.argb >> 8), static_cast<Uint8>(sprite.argb));
        SDL_SetTextureAlphaMod(impl_->texture, static_cast<Uint8>(sprite.argb >> 24));
        const SDL_FRect box{sprite.x, sprite.y, impl_->width * sprite.scaleX, impl_->height * sprite.scaleY};
        const SDL_FPoint centre{sprite.centreX, sprite.centreY};
        // Radians become degrees, negated because SDL turns clockwise: a rotation of pi / 2 gives
        // -90, a quarter turn counterclockwise. SDL takes the centre relative to the box's top
        // left corner.
        SDL_RenderCopyExF(impl_->renderer, impl_->texture, nullptr, &box,
                          -static_cast<double>(sprite.rotation) * 180.0 / M_PI, &centre, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(impl_->renderer);
}

}  // namespace platform
