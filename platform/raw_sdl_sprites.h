#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render_backend.h"
#include "platform/window.h"

namespace platform {

// The yardstick of the renderer benchmark: sprites of one image drawn
// straight through the window's SDL renderer, as a bare SDL program would,
// with nothing of the game in between.
class RawSdlSprites {
public:
    // smooth: linear filtering, as the game's scaled and turned sprites;
    // off, as pictures drawn at their own size on a picture shown one to one.
    RawSdlSprites(Window& window, const std::string& imagePath, bool smooth = true);
    ~RawSdlSprites();
    RawSdlSprites(const RawSdlSprites&) = delete;
    RawSdlSprites& operator=(const RawSdlSprites&) = delete;

    bool IsReady() const;
    // Clears, draws each sprite (its texture field is not read), presents.
    void DrawFrame(const std::vector<DrawCommand>& sprites);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
