#include "platform/sdl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/png_image.h"

namespace platform {

namespace {

bool IsOpaque(const RgbaImage& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, bool smooth)
    : renderer_(renderer),
      window_(window),
      scaleMode_(smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest),
      pages_(renderer, scaleMode_, kPageSize) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_) {
        if (texture.own != nullptr) {
            SDL_DestroyTexture(texture.own);
        }
    }
}

bool SdlRenderBackend::Upload(Texture& texture, bool mayRepack) {
    RgbaImage image;
    if (!LoadPngImage(texture.path, image)) {
        return false;
    }
    texture.width = image.width;
    texture.height = image.height;
    texture.opaque = IsOpaque(image);
    if (pages_.Takes(image.width, image.height)) {
        if (pages_.Place(image, false, texture.slot)) {
            return true;
        }
        if (mayRepack && pages_.ShouldRepack()) {
            ReloadAll();
            if (pages_.Place(image, false, texture.slot)) {
                return true;
            }
        }
        if (pages_.Place(image, true, texture.slot)) {
            return true;
        }
        // No page could be made: the image still shows from its own texture.
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                          image.height);
    if (made == nullptr) {
        return false;
    }
    SDL_UpdateTexture(made, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, scaleMode_);
    texture.own = made;
    return true;
}

void SdlRenderBackend::Unload(Texture& texture) {
    if (texture.own != nullptr) {
        SDL_DestroyTexture(texture.own);
        texture.own = nullptr;
    }
    if (texture.slot.page >= 0) {
        pages_.Free(texture.slot);
        texture.slot = PageSlot{};
    }
}

void SdlRenderBackend::ReloadAll() {
    for (auto& [id, texture] : textures_) {
        if (texture.own != nullptr) {
            SDL_DestroyTexture(texture.own);
            texture.own = nullptr;
        }
        texture.slot = PageSlot{};
    }
    pages_.Clear();
    std::vector<Texture*> order;
    for (auto& [id, texture] : textures_) {
        order.push_back(&texture);
    }
    std::stable_sort(order.begin(), order.end(), [](const Texture* a, const Texture* b) { return a->height > b->height; });
    for (Texture* texture : order) {
        Upload(*texture, false);  // a file gone since draws nothing, as after any reset
    }
}

int SdlRenderBackend::LoadTexture(const std::string& path) {
    Texture texture;
    texture.path = path;
    if (!Upload(texture, true)) {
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
    Unload(found->second);
    textures_.erase(found);
}

void SdlRenderBackend::UseScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current = mode;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current != mode) {
        SDL_SetTextureScaleMode(texture, mode);
    }
}

void SdlRenderBackend::BeginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (scaleMode_ != SDL_ScaleModeLinear) {
        return;
    }
    // Unfiltered drawing of a sprite at its own size on whole pixels shows
    // the very pixels that linear filtering shows, for much less work in a
    // software rasteriser. Every texture starts the frame unfiltered when
    // the picture is shown one to one; the first sprite of a texture that
    // needs filtering turns it back to linear for the rest of the frame.
    // SDL sets the filtering on the texture at once, so sprites queued
    // before may be drawn filtered too: they show the same pixels either
    // way, and the queue is never flushed for it, so draws from one page
    // stay in one batch.
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    unscaledOutput_ = scaleX == 1.0f && scaleY == 1.0f;
    const SDL_ScaleMode start = unscaledOutput_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    for (SDL_Texture* page : pages_.GetTextures()) {
        UseScaleMode(page, start);
    }
    for (const auto& [id, texture] : textures_) {
        if (texture.own != nullptr) {
            UseScaleMode(texture.own, start);
        }
    }
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    const auto found = textures_.find(command.texture);
    if (found == textures_.end()) {
        return;
    }
    const Texture& image = found->second;
    SDL_Texture* texture = image.own != nullptr ? image.own : pages_.GetTexture(image.slot.page);
    if (texture == nullptr) {
        return;
    }
    const bool whole = command.srcLeft == 0 && command.srcTop == 0 && command.srcRight == 0 && command.srcBottom == 0;
    SDL_Rect source = whole ? SDL_Rect{0, 0, image.width, image.height}
                            : SDL_Rect{command.srcLeft, command.srcTop, command.srcRight - command.srcLeft,
                                       command.srcBottom - command.srcTop};
    if (source.w <= 0 || source.h <= 0) {
        return;  // an empty or inverted rectangle shows nothing
    }
    // A rectangle reaching past the image is cut to it, as its own texture
    // would cut it, so that it never shows a neighbour on the page.
    SDL_Rect bounds{0, 0, image.width, image.height};
    SDL_Rect clipped;
    if (image.own == nullptr) {
        if (SDL_IntersectRect(&source, &bounds, &clipped) == SDL_FALSE) {
            return;
        }
        source = clipped;
        source.x += image.slot.rect.x + SdlTexturePages::kBorder;
        source.y += image.slot.rect.y + SdlTexturePages::kBorder;
    }
    const float width = static_cast<float>(whole ? image.width : command.srcRight - command.srcLeft) * command.scaleX;
    const float height = static_cast<float>(whole ? image.height : command.srcBottom - command.srcTop) * command.scaleY;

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
    // A positive rotation turns anticlockwise on screen; SDL turns clockwise.
    const double degrees = -static_cast<double>(command.rotation) * 180.0 / M_PI;
    // Whole turns (a spin that has come round) leave the sprite unturned.
    const bool unturned = std::abs(std::remainder(degrees, 360.0)) < 1e-4;
    // Own size: the box is as large as the pixels it shows (a rectangle cut
    // to its image is stretched even at scale 1).
    const bool ownSize = box.w == static_cast<float>(source.w) && box.h == static_cast<float>(source.h);
    if (scaleMode_ == SDL_ScaleModeLinear && unscaledOutput_ &&
        (!ownSize || !unturned || box.x != std::floor(box.x) || box.y != std::floor(box.y))) {
        UseScaleMode(texture, SDL_ScaleModeLinear);
    }
    const Uint8 alpha = static_cast<Uint8>(command.argb >> 24);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(command.argb >> 16), static_cast<Uint8>(command.argb >> 8),
                           static_cast<Uint8>(command.argb));
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque image at full opacity covers what is below: no blending.
    SDL_SetTextureBlendMode(texture, image.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &source, &box, unturned ? 0.0 : degrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderBackend::EndFrame() {
    if (capture_ != nullptr && capture_->reading) {
        // The viewport is the letterboxed picture, in output pixels.
        SDL_Rect area;
        SDL_RenderGetViewport(renderer_, &area);
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
        int outputWidth = 0;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        capture_->width = std::min(static_cast<int>(std::floor(static_cast<float>(area.w) * scaleX)), outputWidth);
        capture_->height = std::min(static_cast<int>(std::floor(static_cast<float>(area.h) * scaleY)), outputHeight);
        // Room for the whole output, whatever rounding SDL makes of the area.
        capture_->argb.assign(static_cast<std::size_t>(std::max(outputWidth, 1)) * static_cast<std::size_t>(std::max(outputHeight, 1)), 0);
        if (capture_->width > 0 && capture_->height > 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, capture_->argb.data(),
                                 capture_->width * 4) != 0) {
            capture_->width = 0;
            capture_->height = 0;
            capture_->argb.clear();
        } else {
            capture_->argb.resize(static_cast<std::size_t>(capture_->width) * static_cast<std::size_t>(capture_->height));
        }
    }
    SDL_RenderPresent(renderer_);
    return true;  // SDL reports a lost device by an event, not here
}

bool SdlRenderBackend::Reset() {
    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        return false;  // nothing to draw to until the window is back
    }
    // After a device reset SDL's textures are gone: rebuild each from its
    // file, keeping its id, so the renderer's cache stays as it was.
    ReloadAll();
    return true;
}

TextureStats SdlRenderBackend::GetTextureStats() const {
    TextureStats stats;
    stats.pages = pages_.GetPageCount();
    stats.bytes = pages_.GetBytes();
    stats.usedBytes = pages_.GetUsedBytes();
    for (const auto& [id, texture] : textures_) {
        if (texture.own != nullptr) {
            ++stats.ownTextures;
            const std::size_t bytes = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
            stats.bytes += bytes;
            stats.usedBytes += bytes;
        }
    }
    return stats;
}

}  // namespace platform
