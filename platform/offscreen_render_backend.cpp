/*
 * Runs an SdlRenderBackend on a software renderer whose target is a surface in memory. The
 * constructor builds surface, renderer and back end in that order, each only if the one before
 * succeeded, and the calls pass through to the back end when there is one. EndFrame also copies
 * the surface into a packed array, which is what ReadPixel reads, so drawing begun after it does
 * not show there.
 */
#include "platform/offscreen_render_backend.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/game_surface.h"
#include "platform/sdl_render_backend.h"

namespace platform {

namespace {
constexpr int kWidth = kSurfaceWidth;
constexpr int kHeight = kSurfaceHeight;
}  // namespace

struct OffscreenRenderBackend::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::vector<std::uint32_t> frame;  // what the last EndFrame presented
};

OffscreenRenderBackend::OffscreenRenderBackend(bool keepsFrame) : impl_(std::make_unique<Impl>()) {
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl_->surface != nullptr) {
        impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    }
    if (impl_->renderer != nullptr) {
        impl_->backend = std::make_unique<SdlRenderBackend>(impl_->renderer, nullptr, false);
        if (keepsFrame) {
            // One surface serves for the whole life of the object, so the answer can be a
            // constant.
            impl_->backend->SetWindowKeepsFrame([] { return true; });
        }
    }
    // Sized even when the setup failed, so ReadPixel finds 0 inside the picture instead of
    // indexing an empty vector.
    impl_->frame.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
}

OffscreenRenderBackend::~OffscreenRenderBackend() {
    // The back end was given the renderer, and the renderer draws into the surface, so they go in
    // the reverse order of their making.
    impl_->backend.reset();
    if (impl_->renderer != nullptr) {
        SDL_DestroyRenderer(impl_->renderer);
    }
    if (impl_->surface != nullptr) {
        SDL_FreeSurface(impl_->surface);
    }
}

bool OffscreenRenderBackend::IsReady() const {
    return impl_->backend != nullptr;
}

int OffscreenRenderBackend::LoadTexture(const std::string& path) {
    return impl_->backend ? impl_->backend->LoadTexture(path) : 0;
}

void OffscreenRenderBackend::ReleaseTexture(int texture) {
    if (impl_->backend) {
        impl_->backend->ReleaseTexture(texture);
    }
}

void OffscreenRenderBackend::BeginFrame() {
    if (impl_->backend) {
        impl_->backend->BeginFrame();
    }
}

void OffscreenRenderBackend::Draw(const DrawCommand& command) {
    if (impl_->backend) {
        impl_->backend->Draw(command);
    }
}

bool OffscreenRenderBackend::EndFrame() {
    if (!impl_->backend) {
        // Without a back end a frame still counts as presented; IsReady and Reset are what tell
        // the failure.
        return true;
    }
    impl_->backend->EndFrame();
    SDL_Surface* surface = impl_->surface;
    SDL_LockSurface(surface);
    for (int y = 0; y < kHeight; ++y) {
        // Copied row by row because the surface's pitch may be larger than the 1024 * 4 = 4096
        // bytes of a packed row.
        std::memcpy(&impl_->frame[static_cast<std::size_t>(y) * kWidth],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    kWidth * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(surface);
    return true;
}

bool OffscreenRenderBackend::Reset() {
    return impl_->backend ? impl_->backend->Reset() : false;
}

FrameStats OffscreenRenderBackend::GetFrameStats() const {
    return impl_->backend ? impl_->backend->GetFrameStats() : FrameStats{};
}

void OffscreenRenderBackend::SetSkipping(bool skipping) {
    if (impl_->backend) {
        impl_->backend->SetSkipping(skipping);
    }
}

std::uint32_t OffscreenRenderBackend::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
        return 0;
    }
    return impl_->frame[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

}  // namespace platform
