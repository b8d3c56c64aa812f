/*
 * Owns sprites and a texture cache, and turns them into draw commands for a back end.
 * CreatePicture finds or loads a texture and appends a sprite; callers then edit its record
 * through GetSprite, and Render walks the draw order and sends what is visible. Sprites refer to
 * textures, and the draw order refers to sprites, by array position, so each removal must renumber
 * the entries behind it. Init has to supply a back end before pictures can be made.
 */
#include "engine/renderer.h"

#include <algorithm>

#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "platform/render_backend.h"

Renderer* g_Renderer = nullptr;

struct Renderer::Impl {
    std::unique_ptr<platform::RenderBackend> backend;

    // The texture cache: three parallel arrays.
    std::vector<int> textures;  // back-end texture ids
    std::vector<std::string> texturePaths;
    std::vector<std::pair<int, int>> imageSizes;

    // Records live on the heap so that a reference from GetSprite stays valid
    // while other sprites come and go.
    std::vector<std::unique_ptr<SpriteRecord>> sprites;
    // A handle's place here is also its sprite's place in sprites, so both arrays must be changed
    // together.
    std::vector<SpriteHandle> handles;  // parallel to sprites, rising
    std::vector<int> drawOrder;         // positions in sprites, back to front

    SpriteRecord scratch;
    // Raised before use, so the first handle given out is 2; 0 stays free to mean no sprite.
    // Deleting never lowers it, so an old handle does not come to name a newer sprite.
    SpriteHandle lastHandle = 1;
    bool deviceUsable = true;

    // Handles are appended in rising order and removals keep the order, so the
    // array stays sorted.
    int FindPosition(SpriteHandle handle) const {
        // The binary search relies on the handles being sorted; inserting one anywhere but at the
        // end would make lookups miss.
        const auto found = std::lower_bound(handles.begin(), handles.end(), handle);
        if (found == handles.end() || *found != handle) {
            return -1;
        }
        return static_cast<int>(found - handles.begin());
    }

    int FindTexture(const std::string& path) const {
        for (std::size_t i = 0; i < texturePaths.size(); ++i) {
            if (texturePaths[i] == path) {  // exact bytes: case matters
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Call only when no sprite uses the texture. Entries behind it move down one: after removing
    // index 1, a sprite that held 3 must hold 2.
    void ReleaseTexture(int index) {
        backend->ReleaseTexture(textures[static_cast<std::size_t>(index)]);
        textures.erase(textures.begin() + index);
        texturePaths.erase(texturePaths.begin() + index);
        imageSizes.erase(imageSizes.begin() + index);
        for (auto& sprite : sprites) {
            if (sprite->textureIndex > index) {
                --sprite->textureIndex;
            }
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    // Textures go first, while the back end that made them still exists.
    if (impl_->backend) {
        for (int texture : impl_->textures) {
            impl_->backend->ReleaseTexture(texture);
        }
    }
}

int Renderer::Init(std::unique_ptr<platform::RenderBackend> backend) {
    if (!backend) {
        return -1;
    }
    // The ids belong to the old back end, so it must release them before it is replaced.
    if (impl_->backend) {
        for (int texture : impl_->textures) {
            impl_->backend->ReleaseTexture(texture);
        }
    }
    impl_->backend = std::move(backend);
    // Sprites made before keep their texture indexes: each cached texture is
    // loaded again from its path (0, drawing nothing, when that fails now).
    for (std::size_t i = 0; i < impl_->textures.size(); ++i) {
        // Only the id changes; paths, sizes and array positions stay, which keeps every sprite's
        // textureIndex valid.
        impl_->textures[i] = impl_->backend->LoadTexture(impl_->texturePaths[i]);
    }
    return 0;
}

void Renderer::Restore() {
    if (impl_->deviceUsable || !impl_->backend) {
        return;
    }
    // A failed reset leaves the flag down, so a later call tries again.
    if (impl_->backend->Reset()) {
        impl_->deviceUsable = true;
    }
}

bool Renderer::IsDeviceOk() const {
    return impl_->deviceUsable;
}

void Renderer::OnDeviceLost() {
    impl_->deviceUsable = false;
}

void Renderer::Render() {
    Impl& r = *impl_;
    if (!r.backend || r.textures.empty()) {
        return;  // nothing drawn, nothing presented
    }
    r.backend->BeginFrame();
    for (int position : r.drawOrder) {
        const SpriteRecord& sprite = *r.sprites[static_cast<std::size_t>(position)];
        if (sprite.alpha == 0) {
            continue;
        }
        platform::DrawCommand command;
        command.texture = r.textures[static_cast<std::size_t>(sprite.textureIndex)];
        // A whole-image source leaves the command's own default rectangle in place.
        if (!sprite.source.IsWhole()) {
            command.srcLeft = sprite.source.left;
            command.srcTop = sprite.source.top;
            command.srcRight = sprite.source.right;
            command.srcBottom = sprite.source.bottom;
        }
        command.x = static_cast<float>(sprite.x);
        command.y = static_cast<float>(sprite.y);
        command.scaleX = sprite.scaleX;
        command.scaleY = sprite.scaleY;
        command.centreX = static_cast<float>(sprite.centreX);
        command.centreY = static_cast<float>(sprite.centreY);
        command.rotation = sprite.rotation;
        command.argb = sprite.GetColour();
        r.backend->Draw(command);
    }
    // A frame that could not be finished counts as a lost device, which lets Restore act.
    if (!r.backend->EndFrame()) {
        r.deviceUsable = false;
    }
}

// Returns 0 without a back end or when loading fails. Sprites with the same path share one cached
// texture, but each gets its own record and handle. Every way out must also end the profiler
// section.
SpriteHandle Renderer::CreatePicture(const std::string& path) {
    const int section = ToIndex(ProfilerSection::CreatePicture);
    ProfilerBegin(section);
    Impl& r = *impl_;
    if (!r.backend) {
        ProfilerEnd(section);
        return 0;
    }
    int textureIndex = r.FindTexture(path);
    if (textureIndex < 0) {
        const int texture = r.backend->LoadTexture(path);
        // Nothing is cached on failure, so the next request for this path loads again.
        if (texture == 0) {
            ProfilerEnd(section);
            return 0;
        }
        int width = 0;
        int height = 0;
        // An unreadable size does not stop the sprite: it is made with 0 by 0.
        if (!platform::ReadImageSize(path, width, height)) {
            width = 0;
            height = 0;
        }
        r.textures.push_back(texture);
        r.texturePaths.push_back(path);
        r.imageSizes.emplace_back(width, height);
        textureIndex = static_cast<int>(r.textures.size()) - 1;
    }
    const auto [width, height] = r.imageSizes[static_cast<std::size_t>(textureIndex)];
    const SpriteHandle handle = ++r.lastHandle;
    r.sprites.push_back(std::make_unique<SpriteRecord>(0, 0, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu, SourceRect{},
                                                       static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                       textureIndex));
    r.handles.push_back(handle);
    // New sprites start in front of all others.
    r.drawOrder.push_back(static_cast<int>(r.sprites.size()) - 1);
    ProfilerEnd(section);
    return handle;
}

// The reference holds until that sprite is deleted. Unknown handles share one scratch record, so
// callers can write without checking, but the next miss wipes it.
SpriteRecord& Renderer::GetSprite(SpriteHandle handle) {
    const int position = impl_->FindPosition(handle);
    if (position < 0) {
        // Reset on every miss, so that what one caller wrote through a dead
        // handle never reaches the next one.
        impl_->scratch = SpriteRecord();
        return impl_->scratch;
    }
    return *impl_->sprites[static_cast<std::size_t>(position)];
}

void Renderer::BringToFront(SpriteHandle handle) {
    Impl& r = *impl_;
    const int position = r.FindPosition(handle);
    if (position < 0) {
        return;
    }
    const auto entry = std::find(r.drawOrder.begin(), r.drawOrder.end(), position);
    if (entry != r.drawOrder.end()) {
        // Moves one entry to the end and keeps the others in order: bringing 1 forward turns 0 1 2
        // 3 into 0 2 3 1.
        std::rotate(entry, entry + 1, r.drawOrder.end());
    }
}

void Renderer::DeleteSprite(SpriteHandle handle) {
    Impl& r = *impl_;
    const int position = r.FindPosition(handle);
    if (position < 0) {
        return;
    }
    // Read before the erase below destroys the record.
    const int texture = r.sprites[static_cast<std::size_t>(position)]->textureIndex;
    r.sprites.erase(r.sprites.begin() + position);
    r.handles.erase(r.handles.begin() + position);
    auto kept = r.drawOrder.begin();
    // Compacts in place, dropping the deleted position and lowering those above it: removing 1
    // from 2 0 1 leaves 1 0.
    for (int entry : r.drawOrder) {
        if (entry == position) {
            continue;
        }
        *kept++ = entry > position ? entry - 1 : entry;
    }
    r.drawOrder.erase(kept, r.drawOrder.end());

    const bool textureStillUsed = std::any_of(
        r.sprites.begin(), r.sprites.end(), [texture](const auto& sprite) { return sprite->textureIndex == texture; });
    // The last sprite using a texture takes it out of the cache, so a later CreatePicture for that
    // path loads it afresh.
    if (!textureStillUsed) {
        r.ReleaseTexture(texture);
    }
}

int Renderer::GetSpriteCount() const {
    return static_cast<int>(impl_->sprites.size());
}

int Renderer::GetTextureCount() const {
    return static_cast<int>(impl_->textures.size());
}

std::vector<SpriteHandle> Renderer::GetDrawOrder() const {
    std::vector<SpriteHandle> order;
    order.reserve(impl_->drawOrder.size());
    for (int position : impl_->drawOrder) {
        order.push_back(impl_->handles[static_cast<std::size_t>(position)]);
    }
    return order;
}

// The reference points into the cache and lasts only until textures are added or released; an
// index out of range gives an empty text.
const std::string& Renderer::GetTexturePath(int textureIndex) const {
    static const std::string none;
    if (textureIndex < 0 || textureIndex >= static_cast<int>(impl_->texturePaths.size())) {
        return none;
    }
    return impl_->texturePaths[static_cast<std::size_t>(textureIndex)];
}

// The renderer keeps ownership; another Init destroys the object behind this pointer.
platform::RenderBackend* Renderer::GetBackend() const {
    return impl_->backend.get();
}
