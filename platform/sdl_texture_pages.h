#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/atlas_packer.h"
#include "platform/png_image.h"

namespace platform {

// Where an image sits on a page: its rectangle, the repeated border included.
struct PageSlot {
    int page = -1;
    PackedRect rect;
};

// The shared texture pages that the SDL back end packs the game's images
// into, so that a frame drawing dozens of images binds few textures. Each
// image is framed by one pixel repeating its edge, so that linear filtering
// of a scaled or turned sprite samples its own edge and never a neighbour.
class SdlTexturePages {
public:
    static constexpr int kBorder = 1;

    // pageSize is capped to what the renderer supports.
    SdlTexturePages(SDL_Renderer* renderer, SDL_ScaleMode scaleMode, int pageSize);
    ~SdlTexturePages();
    SdlTexturePages(const SdlTexturePages&) = delete;
    SdlTexturePages& operator=(const SdlTexturePages&) = delete;

    int GetPageSize() const { return pageSize_; }
    // Images larger than half a page keep a texture of their own: few of them
    // show in a frame, and a page full of one would be spent on it.
    bool Takes(int width, int height) const;

    // Copies the image onto a page with room for it; opens a new page only
    // when mayOpenPage. False when it does not go on a page.
    bool Place(const RgbaImage& image, bool mayOpenPage, PageSlot& slot);
    void Free(const PageSlot& slot);
    // Every page goes (their slots with them).
    void Clear();

    SDL_Texture* GetTexture(int page) const;
    // Every page's texture, for settings that go to all of them.
    std::vector<SDL_Texture*> GetTextures() const;
    // Less than half of the pages' area holds images and a quarter page has
    // been freed since the pages were last packed afresh: packing them again
    // would free pages. (The second half keeps a half-empty page that packs
    // no better from being packed again at every load.)
    bool ShouldRepack() const;
    int GetPageCount() const;
    std::size_t GetBytes() const;
    std::size_t GetUsedBytes() const;

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        AtlasPacker packer;
        int images = 0;
    };

    bool PlaceOn(int page, const RgbaImage& image, PageSlot& slot);
    int OpenPage();

    SDL_Renderer* renderer_;
    SDL_ScaleMode scaleMode_;
    int pageSize_;
    std::vector<std::unique_ptr<Page>> pages_;  // null where a page was closed
    std::int64_t freedSinceClear_ = 0;
};

}  // namespace platform
