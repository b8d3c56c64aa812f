#include "platform/sdl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/game_surface.h"
#include "platform/png_image.h"

namespace platform {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, bool smooth)
    : renderer_(renderer),
      window_(window),
      scaleMode_(smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest),
      pages_(renderer, scaleMode_, kPageSize),
      culling_(kSurfaceWidth, kSurfaceHeight),
      regions_(kSurfaceWidth, kSurfaceHeight),
      plan_(kSurfaceWidth, kSurfaceHeight) {
    SDL_RendererInfo info{};
    batching_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                info.name != nullptr && std::string(info.name) != "software";
}

SdlRenderBackend::~SdlRenderBackend() {
    if (picture_ != nullptr) {
        SDL_DestroyTexture(picture_);
    }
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
    texture.coverage = ImageCoverage(image);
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
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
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
    // A reset takes target textures' pixels with it.
    pictureValid_ = false;
    regions_.Forget();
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
    std::stable_sort(order.begin(), order.end(),
                     [](const Texture* a, const Texture* b) { return a->height > b->height; });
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
        bindsSinceRun_ = true;
    }
}

void SdlRenderBackend::BeforeQueueRuns() {
    // SDL's OpenGL renderer binds a texture at once to set its filtering,
    // behind the back of its own note of the bound texture, which its next
    // batch of draws trusts: a first draw of the noted texture would show
    // the texture bound last. Binding the noted one again keeps them agreed.
    if (batching_ && bindsSinceRun_ && lastRunTexture_ != nullptr && IsAlive(lastRunTexture_)) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(lastRunTexture_, &mode);
        SDL_SetTextureScaleMode(lastRunTexture_, mode);
    }
    bindsSinceRun_ = false;
    if (lastQueued_ != nullptr) {
        lastRunTexture_ = lastQueued_;
        lastQueued_ = nullptr;
    }
}

bool SdlRenderBackend::IsAlive(SDL_Texture* texture) const {
    if (texture == picture_) {
        return true;
    }
    for (SDL_Texture* page : pages_.GetTextures()) {
        if (page == texture) {
            return true;
        }
    }
    return std::any_of(textures_.begin(), textures_.end(),
                       [texture](const auto& entry) { return entry.second.own == texture; });
}

void SdlRenderBackend::BeginFrame() {
    // Textures made or filled between frames were bound on the way.
    bindsSinceRun_ = true;
    Output output;
    SDL_RenderGetViewport(renderer_, &output.viewport);
    SDL_RenderGetScale(renderer_, &output.scaleX, &output.scaleY);
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    if (!(output == output_) || !windowKeepsFrame_ || !windowKeepsFrame_()) {
        windowHoldsLastFrame_ = false;
    }
    output_ = output;
    unscaledOutput_ = output.scaleX == 1.0f && output.scaleY == 1.0f;
    if (scaleMode_ != SDL_ScaleModeLinear) {
        return;
    }
    // Unfiltered drawing of a sprite at its own size on whole pixels shows
    // the very pixels that linear filtering shows, for much less work in a
    // software rasteriser. Every texture starts the frame unfiltered when
    // the picture is shown one to one; a sprite of a texture that needs
    // filtering turns it to linear, and the next that does not turns it
    // back (see DrawPieces).
    const SDL_ScaleMode start = unscaledOutput_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    for (SDL_Texture* page : pages_.GetTextures()) {
        UseScaleMode(page, start);
    }
    for (const auto& [id, texture] : textures_) {
        if (texture.own != nullptr) {
            UseScaleMode(texture.own, start);
        }
    }
    if (picture_ != nullptr) {
        UseScaleMode(picture_, start);
    }
}

void SdlRenderBackend::SetSkipping(bool skipping) {
    skipping_ = skipping;
    pictureValid_ = false;
    regions_.Forget();
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    frame_.push_back(command);
}

void SdlRenderBackend::HoldClippedPiecesWhole(std::vector<ChangedRegions::Rect>& regions,
                                              const std::vector<DrawPiece>& pieces,
                                              const std::vector<ChangedRegions::Piece>& boxes,
                                              const std::vector<DrawCulling::Draw>& draws) const {
    for (bool grown = true; grown;) {
        grown = false;
        for (ChangedRegions::Rect& region : regions) {
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const ChangedRegions::Rect& box = boxes[i].bounds;
                if (!DrawCulling::IsPlain(pieces[i], draws[static_cast<std::size_t>(pieces[i].command)]) &&
                    box.Meets(region) &&
                    (box.left < region.left || box.top < region.top || box.right > region.right ||
                     box.bottom > region.bottom)) {
                    region = region.Union(box);
                    grown = true;
                }
            }
        }
        ChangedRegions::MakeApart(regions);
    }
}

void SdlRenderBackend::ClearWindow() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

SDL_Rect SdlRenderBackend::GrownInPicture(const ChangedRegions::Rect& rect, int reach) {
    const int left = std::max(rect.left - reach, 0);
    const int top = std::max(rect.top - reach, 0);
    const int right = std::min(rect.right + reach, kSurfaceWidth);
    const int bottom = std::min(rect.bottom + reach, kSurfaceHeight);
    return {left, top, right - left, bottom - top};
}

bool SdlRenderBackend::DrawChangedRegions(const std::vector<DrawPiece>& pieces,
                                          const std::vector<DrawCulling::Draw>& draws) {
    using Rect = ChangedRegions::Rect;
    std::vector<DrawCommand> commands;
    commands.reserve(draws.size());
    for (const DrawCulling::Draw& draw : draws) {
        commands.push_back(draw.command);
    }
    std::vector<ChangedRegions::Piece> boxes(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DrawCulling::Draw& draw = draws[static_cast<std::size_t>(pieces[i].command)];
        ChangedRegions::Piece& box = boxes[i];
        box.draw = pieces[i].command;
        if (!culling_.Bounds(pieces[i], draw, box.bounds.left, box.bounds.top, box.bounds.right, box.bounds.bottom)) {
            box.bounds = {};
        }
        if (!culling_.SolidBox(pieces[i], draw, box.solid.left, box.solid.top, box.solid.right, box.solid.bottom)) {
            box.solid = {};
        }
    }
    std::vector<Rect> rects = regions_.Next(commands, boxes);

    // The pieces that redraw the regions, back to front: a piece at its own
    // size on whole pixels is cut to each region it meets, as a large
    // picture is cut to its tiles (the same pixels), so that the cuts of
    // one texture still go in one batch; any other piece is drawn whole,
    // clipped to the region. Regions lie apart, so that what a piece gives
    // one region never touches another, whatever the order between them.
    std::vector<DrawPiece> redraw;
    std::vector<int> clipOf;        // the region a piece is clipped to, or -1
    std::vector<SDL_Rect> cleared;  // the regions no piece fills
    const auto cut = [&](std::vector<Rect>& regions) {
        if (!batching_) {
            HoldClippedPiecesWhole(regions, pieces, boxes, draws);
        }
        redraw.clear();
        clipOf.clear();
        cleared.clear();
        plan_.Plan(boxes, regions);
        for (const Rect& rect : plan_.GetCleared()) {
            cleared.push_back({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
        }
        for (const RegionRedraw::Part& part : plan_.GetParts()) {
            const DrawPiece& piece = pieces[part.piece];
            if (!DrawCulling::IsPlain(piece, draws[static_cast<std::size_t>(piece.command)])) {
                redraw.push_back(piece);
                clipOf.push_back(static_cast<int>(part.region));
                continue;
            }
            DrawPiece inside = piece;
            inside.srcLeft += part.box.left - static_cast<int>(piece.x);
            inside.srcTop += part.box.top - static_cast<int>(piece.y);
            inside.srcW = part.box.right - part.box.left;
            inside.srcH = part.box.bottom - part.box.top;
            inside.x = static_cast<float>(part.box.left);
            inside.y = static_cast<float>(part.box.top);
            inside.w = static_cast<float>(inside.srcW);
            inside.h = static_cast<float>(inside.srcH);
            redraw.push_back(inside);
            clipOf.push_back(-1);
        }
        return plan_.GetPixels();
    };
    // Where the regions are drawn: straight into the window when it still
    // holds the last frame one to one; else into the kept picture, which
    // then goes to the window whole, or only its changed regions when the
    // window still shows it, each grown by the reach of the filter when the
    // picture is scaled, so that every window pixel whose texels changed is
    // copied. A whole copy costs a software rasteriser about as much as a
    // blended screen: when the regions and their copy come to more pixels
    // than the whole frame, drawing the frame straight to the window costs
    // less.
    const double screen = static_cast<double>(kSurfaceWidth) * static_cast<double>(kSurfaceHeight);
    double redrawn = cut(rects);
    const bool inWindow = windowHoldsLastFrame_ && unscaledOutput_;
    const bool copyRegions = !inWindow && windowHoldsLastFrame_ && pictureValid_;
    std::vector<SDL_Rect> copies;
    double copied = inWindow ? 0 : screen;
    if (copyRegions) {
        const int reach = unscaledOutput_ ? 0 : 2;
        copied = 0;
        for (const Rect& rect : rects) {
            copies.push_back(GrownInPicture(rect, reach));
            copied += static_cast<double>(copies.back().w) * static_cast<double>(copies.back().h);
        }
    }
    if (redrawn + copied >= culling_.GetDrawnPixels()) {
        pictureValid_ = false;
        return false;
    }
    if (!inWindow) {
        if (picture_ == nullptr && !pictureUnavailable_) {
            picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSurfaceWidth,
                                         kSurfaceHeight);
            pictureUnavailable_ = picture_ == nullptr;
            if (picture_ != nullptr) {
                SDL_SetTextureScaleMode(picture_, unscaledOutput_ || scaleMode_ == SDL_ScaleModeNearest
                                                      ? SDL_ScaleModeNearest
                                                      : SDL_ScaleModeLinear);
            }
        }
        if (picture_ == nullptr) {
            return false;
        }
        if (!pictureValid_) {
            rects = {{0, 0, kSurfaceWidth, kSurfaceHeight}};
            redrawn = cut(rects);
        }
    }
    if (!rects.empty()) {
        BeforeQueueRuns();
        if (!inWindow && SDL_SetRenderTarget(renderer_, picture_) != 0) {
            pictureValid_ = false;
            return false;
        }
        std::vector<SDL_Rect> clips;
        for (const Rect& rect : rects) {
            clips.push_back({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
        }
        if (!cleared.empty()) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRects(renderer_, cleared.data(), static_cast<int>(cleared.size()));
        }
        DrawPieces(redraw, draws, &clips, &clipOf);
        if (!inWindow) {
            BeforeQueueRuns();
            SDL_SetRenderTarget(renderer_, nullptr);
        }
    }
    stats_.pixels = copied + redrawn;
    stats_.draws = static_cast<int>(redraw.size()) + (cleared.empty() ? 0 : 1);
    if (inWindow) {
        pictureValid_ = false;  // this frame went past it
        return true;
    }
    pictureValid_ = true;
    SDL_SetTextureColorMod(picture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture_, 255);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    if (copyRegions) {
        for (const SDL_Rect& copy : copies) {
            SDL_RenderCopy(renderer_, picture_, &copy, &copy);
        }
        stats_.draws += static_cast<int>(copies.size());
    } else {
        ClearWindow();
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
        stats_.draws += 2;
    }
    lastQueued_ = picture_;
    return true;
}

void SdlRenderBackend::DrawPieces(const std::vector<platform::DrawPiece>& pieces,
                                  const std::vector<DrawCulling::Draw>& draws, const std::vector<SDL_Rect>* clips,
                                  const std::vector<int>* clipOf) {
    // Unturned pieces of one texture, drawn alike, as one list of triangles:
    // the same corners and texture coordinates as a copy of each.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batched = nullptr;
    // The size of the batched texture, asked once a batch.
    int textureWidth = 0;
    int textureHeight = 0;
    const auto flush = [&] {
        if (batched != nullptr && !indices.empty()) {
            SDL_SetTextureColorMod(batched, 255, 255, 255);
            SDL_SetTextureAlphaMod(batched, 255);
            SDL_RenderGeometry(renderer_, batched, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
            lastQueued_ = batched;
        }
        vertices.clear();
        indices.clear();
        batched = nullptr;
    };
    int clip = -1;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const platform::DrawPiece& piece = pieces[p];
        const int wanted = clipOf != nullptr ? (*clipOf)[p] : -1;
        if (wanted != clip) {
            flush();
            SDL_RenderSetClipRect(renderer_, wanted < 0 ? nullptr : &(*clips)[static_cast<std::size_t>(wanted)]);
            clip = wanted;
        }
        const DrawCommand& command = draws[static_cast<std::size_t>(piece.command)].command;
        const Texture& image = textures_.find(command.texture)->second;
        SDL_Texture* texture = image.own != nullptr ? image.own : pages_.GetTexture(image.slot.page);
        int offsetX = 0;
        int offsetY = 0;
        if (image.own == nullptr) {
            offsetX = image.slot.rect.x + SdlTexturePages::kBorder;
            offsetY = image.slot.rect.y + SdlTexturePages::kBorder;
        }
        const SDL_Rect source{piece.srcLeft + offsetX, piece.srcTop + offsetY, piece.srcW, piece.srcH};
        // SDL wants a positive box; a negative scale mirrors the image and
        // grows the box the other way from the same corner.
        int flip = SDL_FLIP_NONE;
        SDL_FRect box{piece.x, piece.y, piece.w, piece.h};
        SDL_FPoint centre{command.centreX, command.centreY};
        if (piece.w < 0) {
            flip |= SDL_FLIP_HORIZONTAL;
            box.x += piece.w;
            box.w = -piece.w;
            centre.x -= piece.w;
        }
        if (piece.h < 0) {
            flip |= SDL_FLIP_VERTICAL;
            box.y += piece.h;
            box.h = -piece.h;
            centre.y -= piece.h;
        }
        // A positive rotation turns anticlockwise on screen; SDL turns clockwise.
        const double degrees = -static_cast<double>(command.rotation) * 180.0 / M_PI;
        // Whole turns (a spin that has come round) leave the sprite unturned.
        const bool unturned = std::abs(std::remainder(degrees, 360.0)) < 1e-4;
        // Own size: the box is as large as the pixels it shows (a rectangle
        // cut to its image is stretched even at scale 1).
        const bool ownSize = box.w == static_cast<float>(source.w) && box.h == static_cast<float>(source.h);
        if (scaleMode_ == SDL_ScaleModeLinear && unscaledOutput_) {
            const SDL_ScaleMode wanted =
                !ownSize || !unturned || box.x != std::floor(box.x) || box.y != std::floor(box.y)
                    ? SDL_ScaleModeLinear
                    : SDL_ScaleModeNearest;
            SDL_ScaleMode current = wanted;
            if (SDL_GetTextureScaleMode(texture, &current) == 0 && current != wanted) {
                // SDL changes a texture's filtering at once, for the draws
                // it still holds too: those run first, so that the others
                // of a page keep the cheaper unfiltered drawing.
                flush();
                BeforeQueueRuns();
                SDL_RenderFlush(renderer_);
                UseScaleMode(texture, wanted);
            }
        }
        const Uint8 alpha = static_cast<Uint8>(command.argb >> 24);
        const SDL_BlendMode blend = piece.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (batching_ && unturned && flip == SDL_FLIP_NONE) {
            SDL_BlendMode current = blend;
            if (batched != texture || (SDL_GetTextureBlendMode(texture, &current) == 0 && current != blend)) {
                flush();
                SDL_SetTextureBlendMode(texture, blend);
                batched = texture;
                SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
            }
            const SDL_Color colour{static_cast<Uint8>(command.argb >> 16), static_cast<Uint8>(command.argb >> 8),
                                   static_cast<Uint8>(command.argb), alpha};
            const float u0 = static_cast<float>(source.x) / static_cast<float>(textureWidth);
            const float v0 = static_cast<float>(source.y) / static_cast<float>(textureHeight);
            const float u1 = static_cast<float>(source.x + source.w) / static_cast<float>(textureWidth);
            const float v1 = static_cast<float>(source.y + source.h) / static_cast<float>(textureHeight);
            const int first = static_cast<int>(vertices.size());
            vertices.push_back({{box.x, box.y}, colour, {u0, v0}});
            vertices.push_back({{box.x + box.w, box.y}, colour, {u1, v0}});
            vertices.push_back({{box.x, box.y + box.h}, colour, {u0, v1}});
            vertices.push_back({{box.x + box.w, box.y + box.h}, colour, {u1, v1}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
            continue;
        }
        flush();
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(command.argb >> 16), static_cast<Uint8>(command.argb >> 8),
                               static_cast<Uint8>(command.argb));
        SDL_SetTextureAlphaMod(texture, alpha);
        // A solid piece at full opacity replaces what is below: no blending.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopyExF(renderer_, texture, &source, &box, unturned ? 0.0 : degrees, &centre,
                          static_cast<SDL_RendererFlip>(flip));
        lastQueued_ = texture;
    }
    flush();
    if (clip >= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

bool SdlRenderBackend::EndFrame() {
    std::vector<DrawCulling::Draw> draws;
    draws.reserve(frame_.size());
    for (const DrawCommand& command : frame_) {
        const auto found = textures_.find(command.texture);
        if (found != textures_.end() &&
            (found->second.own != nullptr || pages_.GetTexture(found->second.slot.page) != nullptr)) {
            draws.push_back({command, &found->second.coverage});
        }
    }
    frame_.clear();
    stats_.commands = static_cast<int>(draws.size());
    const std::vector<DrawPiece> pieces = culling_.Cull(draws, skipping_);
    if (!skipping_ || !DrawChangedRegions(pieces, draws)) {
        ClearWindow();
        stats_.draws = static_cast<int>(pieces.size());
        stats_.pixels = culling_.GetDrawnPixels();
        DrawPieces(pieces, draws);
    }
    BeforeQueueRuns();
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
        capture_->argb.assign(
            static_cast<std::size_t>(std::max(outputWidth, 1)) * static_cast<std::size_t>(std::max(outputHeight, 1)),
            0);
        if (capture_->width > 0 && capture_->height > 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, capture_->argb.data(),
                                 capture_->width * 4) != 0) {
            capture_->width = 0;
            capture_->height = 0;
            capture_->argb.clear();
        } else {
            capture_->argb.resize(static_cast<std::size_t>(capture_->width) *
                                  static_cast<std::size_t>(capture_->height));
        }
    }
    BeforeQueueRuns();
    SDL_RenderPresent(renderer_);
    windowHoldsLastFrame_ = windowKeepsFrame_ != nullptr;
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
            const std::size_t bytes =
                static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
            stats.bytes += bytes;
            stats.usedBytes += bytes;
        }
    }
    return stats;
}

}  // namespace platform
