#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_record.h"

namespace platform {
class RenderBackend;
}

// Keeps every sprite record, handle, draw-order entry and texture-cache entry
// itself and hands only the drawing of a frame to a back end (SDL window,
// offscreen software target, or the null back end of the tests).
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Takes the back end that draws; returns 0 on success, non-zero on failure.
    int Init(std::unique_ptr<platform::RenderBackend> backend);
    void Restore();
    bool IsDeviceOk() const;
    // The platform reported that the device and its textures are gone (a
    // render-device reset, or the window minimised): nothing is drawn until a
    // Restore succeeds.
    void OnDeviceLost();
    void Render();

    SpriteHandle CreatePicture(const std::string& path);
    // The scratch record for a handle that names no sprite (0 included).
    SpriteRecord& GetSprite(SpriteHandle handle);
    void BringToFront(SpriteHandle handle);
    void DeleteSprite(SpriteHandle handle);

    // Read-only views for tests and benchmarks.
    int GetSpriteCount() const;
    int GetTextureCount() const;
    std::vector<SpriteHandle> GetDrawOrder() const;  // back to front
    const std::string& GetTexturePath(int textureIndex) const;
    platform::RenderBackend* GetBackend() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

extern Renderer* g_Renderer;
