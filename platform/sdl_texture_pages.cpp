/*
 * Packs images into a few large SDL textures and hands back slots that say where they went. Place
 * tries the open pages in index order, then a new one if allowed; PlaceOn reserves a rectangle in
 * the page's packer and uploads a framed copy there. Slots name pages by index into pages_, so a
 * closed page leaves a null entry and the other indices stay valid. Clear ends that: indices start
 * again from 0, and slots given out earlier must not be used any more.
 */
#include "platform/sdl_texture_pages.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The image with a border of `border` pixels repeating its outermost rows
// and columns (the corners repeat the corner pixels).
std::vector<std::uint8_t> Framed(const RgbaImage& image, int border) {
    const int width = image.width + 2 * border;
    const int height = image.height + 2 * border;
    std::vector<std::uint8_t> framed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Rows outside the image clamp to the nearest real one: with a border of 1, output row 0
        // has sy = -1, which becomes 0. The image must be at least 1 by 1, which Takes ensures
        // before Place gets here.
        const int sy = std::clamp(y - border, 0, image.height - 1);
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(sy) * image.width * 4];
        std::uint8_t* out = &framed[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < border; ++x) {
            std::memcpy(out + x * 4, row, 4);
            std::memcpy(out + (width - 1 - x) * 4, row + (image.width - 1) * 4, 4);
        }
        std::memcpy(out + border * 4, row, static_cast<std::size_t>(image.width) * 4);
    }
    return framed;
}

}  // namespace

SdlTexturePages::SdlTexturePages(SDL_Renderer* renderer, SDL_ScaleMode scaleMode, int pageSize)
    : renderer_(renderer), scaleMode_(scaleMode), pageSize_(pageSize) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // 0 means no limit (the software renderer).
        if (info.max_texture_width > 0) {
            pageSize_ = std::min(pageSize_, info.max_texture_width);
        }
        if (info.max_texture_height > 0) {
            pageSize_ = std::min(pageSize_, info.max_texture_height);
        }
    }
}

SdlTexturePages::~SdlTexturePages() {
    Clear();
}

bool SdlTexturePages::Takes(int width, int height) const {
    // Half a page, border included: with 2048 pixel pages the limit is 1024, so an image may be at
    // most 1022 pixels on either side.
    const int most = pageSize_ / 2;
    return width > 0 && height > 0 && width + 2 * kBorder <= most && height + 2 * kBorder <= most;
}

bool SdlTexturePages::Place(const RgbaImage& image, bool mayOpenPage, PageSlot& slot) {
    if (!Takes(image.width, image.height)) {
        return false;
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page] && PlaceOn(static_cast<int>(page), image, slot)) {
            return true;
        }
    }
    if (!mayOpenPage) {
        return false;
    }
    const int page = OpenPage();
    return page >= 0 && PlaceOn(page, image, slot);
}

bool SdlTexturePages::PlaceOn(int page, const RgbaImage& image, PageSlot& slot) {
    Page& target = *pages_[static_cast<std::size_t>(page)];
    PackedRect rect;
    if (!target.packer.Insert(image.width + 2 * kBorder, image.height + 2 * kBorder, rect)) {
        return false;
    }
    const std::vector<std::uint8_t> framed = Framed(image, kBorder);
    const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    if (SDL_UpdateTexture(target.texture, &area, framed.data(), rect.width * 4) != 0) {
        // Gives the reserved room back, as no slot will name it; images and slot are still
        // untouched, so a failed upload leaves the page's count as it was.
        target.packer.Remove(rect);
        return false;
    }
    ++target.images;
    slot.page = page;
    slot.rect = rect;
    return true;
}

int SdlTexturePages::OpenPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (texture == nullptr) {
        return -1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scaleMode_);
    auto page = std::make_unique<Page>(Page{texture, AtlasPacker(pageSize_, pageSize_), 0});
    // A closed page's index is reused before the list grows; no live slot names it, because a page
    // closes only when its image count reaches zero.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i]) {
            pages_[i] = std::move(page);
            return static_cast<int>(i);
        }
    }
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

// Slots that name no open page, such as a default one with page -1, are ignored. The slot itself
// is not reset, so a caller must free a placed slot only once, or the image count falls too far.
void SdlTexturePages::Free(const PageSlot& slot) {
    if (slot.page < 0 || slot.page >= static_cast<int>(pages_.size()) || !pages_[static_cast<std::size_t>(slot.page)]) {
        return;
    }
    Page& page = *pages_[static_cast<std::size_t>(slot.page)];
    page.packer.Remove(slot.rect);
    freedSinceClear_ += static_cast<std::int64_t>(slot.rect.width) * slot.rect.height;
    if (--page.images > 0) {
        return;
    }
    // An emptied page stays for the next screen's images unless another
    // empty one already waits.
    const bool anotherEmpty = std::any_of(pages_.begin(), pages_.end(), [&page](const auto& other) {
        return other && other.get() != &page && other->images == 0;
    });
    if (anotherEmpty) {
        // Page holds a bare pointer, so the texture is destroyed by hand before the entry is
        // reset; the reference page dangles from then on.
        SDL_DestroyTexture(page.texture);
        pages_[static_cast<std::size_t>(slot.page)].reset();
    }
}

// Needs the renderer still alive, as SDL destroys a renderer's textures along with it; the
// destructor comes through here too.
void SdlTexturePages::Clear() {
    for (auto& page : pages_) {
        if (page) {
            SDL_DestroyTexture(page->texture);
        }
    }
    pages_.clear();
    freedSinceClear_ = 0;
}

SDL_Texture* SdlTexturePages::GetTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size()) || !pages_[static_cast<std::size_t>(page)]) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(page)]->texture;
}

std::vector<SDL_Texture*> SdlTexturePages::GetTextures() const {
    std::vector<SDL_Texture*> textures;
    for (const auto& page : pages_) {
        if (page) {
            textures.push_back(page->texture);
        }
    }
    return textures;
}

bool SdlTexturePages::ShouldRepack() const {
    std::int64_t used = 0;
    std::int64_t area = 0;
    for (const auto& page : pages_) {
        if (page) {
            used += page->packer.GetUsedArea();
            area += page->packer.GetArea();
        }
    }
    // Both tests are kept in whole numbers. With 2048 pixel pages, at least 1048576 pixels,
    // borders included, must have been freed. With no pages open, 0 < 0 fails and the answer is
    // false.
    return used * 2 < area && freedSinceClear_ * 4 >= static_cast<std::int64_t>(pageSize_) * pageSize_;
}

int SdlTexturePages::GetPageCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const auto& page) { return page != nullptr; }));
}

std::size_t SdlTexturePages::GetBytes() const {
    return static_cast<std::size_t>(GetPageCount()) * static_cast<std::size_t>(pageSize_) *
           static_cast<std::size_t>(pageSize_) * 4;
}

std::size_t SdlTexturePages::GetUsedBytes() const {
    std::size_t used = 0;
    for (const auto& page : pages_) {
        if (page) {
            used += static_cast<std::size_t>(page->packer.GetUsedArea()) * 4;
        }
    }
    return used;
}

}  // namespace platform
