#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One sprite as the renderer hands it to a back end: draw `texture` (or the
// part of it in the source rectangle) scaled, then turned about the rotation
// centre (relative to the sprite's top-left, in scaled pixels; positive radians
// turn anticlockwise on screen), then moved to (x, y), its colour and alpha
// multiplied by argb / 255, blended by its alpha.
struct DrawCommand {
    int texture = 0;
    int srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;  // all 0: whole texture
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float centreX = 0, centreY = 0;
    float rotation = 0;
    std::uint32_t argb = 0xFFFFFFFF;
};

// What a back end holds in textures, for tests and benchmarks that watch it
// stay bounded.
struct TextureStats {
    int pages = 0;              // shared pages
    int ownTextures = 0;        // images with a texture of their own
    std::size_t bytes = 0;      // all texture memory
    std::size_t usedBytes = 0;  // what live images take of it
};

// What the last presented frame drew, for benchmarks that compare a frame
// with raw SDL drawing as much.
struct FrameStats {
    int commands = 0;   // sprites the renderer handed over
    int draws = 0;      // draws made of them (pieces of large pictures count one each)
    double pixels = 0;  // pixels those draws fill
};

// The picture a window's back end last presented, read back just before it
// went to the screen (the letterboxed area, in the window's own pixels),
// for tests that look at a real window.
struct FrameCapture {
    // Off, frames are not read back (and the last one read stays).
    bool reading = true;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // rows top to bottom, 0xAARRGGBB
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Decodes a PNG at its own size (opaque black keyed to transparent) into a
    // texture; returns its id (> 0) or 0 when the file cannot be read.
    virtual int LoadTexture(const std::string& path) = 0;
    virtual void ReleaseTexture(int texture) = 0;

    // Clears to opaque black; draw; present. EndFrame returns false when the
    // device was lost.
    virtual void BeginFrame() = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual bool EndFrame() = 0;

    // Tries to bring a lost device back; textures are rebuilt from their paths.
    virtual bool Reset() = 0;

    virtual TextureStats GetTextureStats() const { return {}; }
    virtual FrameStats GetFrameStats() const { return {}; }
    // Off, a back end that skips what cannot show draws every sprite whole
    // instead (the picture is the same: tests compare the two).
    virtual void SetSkipping(bool /*skipping*/) {}
};

// Reads a PNG file's pixel width and height from its header; false when it
// cannot be read.
bool ReadImageSize(const std::string& path, int& width, int& height);

}  // namespace platform
