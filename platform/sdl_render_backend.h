#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/changed_regions.h"
#include "platform/draw_culling.h"
#include "platform/region_redraw.h"
#include "platform/render_backend.h"
#include "platform/sdl_texture_pages.h"

namespace platform {

// Draws through an SDL renderer (the window's accelerated one, or a software
// one on an offscreen surface). Images go onto shared texture pages, so that
// a frame's many images cost few texture changes; only platform/ sees this.
// A frame's draws are gathered and drawn at its end, cut down to what shows:
// hidden draws and clear tiles of large pictures are skipped. The last frame
// is kept in a picture of its own, in which a frame redraws only the regions
// where its draws differ from the last one's; the picture then goes to the
// window as one opaque copy. A window that keeps its last frame over a
// present takes the changed regions only: drawn straight into it when the
// picture is shown one to one, else copied from the kept picture. A frame
// that changes most of the picture goes straight to the window instead.
class SdlRenderBackend : public RenderBackend {
public:
    static constexpr int kPageSize = 2048;

    // smooth: linear filtering of scaled and turned sprites.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, bool smooth);
    ~SdlRenderBackend() override;

    int LoadTexture(const std::string& path) override;
    void ReleaseTexture(int texture) override;
    void BeginFrame() override;
    void Draw(const DrawCommand& command) override;
    bool EndFrame() override;
    bool Reset() override;
    TextureStats GetTextureStats() const override;
    FrameStats GetFrameStats() const override { return stats_; }
    void SetFrameCapture(FrameCapture* capture) { capture_ = capture; }
    // Tells, each frame, whether the window still holds the frame presented
    // last: then a frame draws only its changed regions there (one to one),
    // or copies only those of the kept picture (scaled).
    void SetWindowKeepsFrame(std::function<bool()> keeps) { windowKeepsFrame_ = std::move(keeps); }
    void SetSkipping(bool skipping) override;

private:
    struct Texture {
        std::string path;
        int width = 0;
        int height = 0;
        ImageCoverage coverage;      // what its alpha lets through, tile by tile
        SDL_Texture* own = nullptr;  // an image too large for a page
        PageSlot slot;               // otherwise, where it is on a page
    };

    // Reads the file and puts the image on a page or in its own texture.
    bool Upload(Texture& texture, bool mayRepack);
    void Unload(Texture& texture);
    // Every texture again from its file, the paged ones packed afresh
    // (tallest first, which packs shelves of like heights).
    void ReloadAll();
    // Gives a texture the filtering wanted.
    void UseScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
    // Draws the pieces of the frame's draws, one SDL copy each; with clips,
    // each piece clipped to the rectangle clipOf names (none for -1).
    void DrawPieces(const std::vector<DrawPiece>& pieces, const std::vector<DrawCulling::Draw>& draws,
                    const std::vector<SDL_Rect>* clips = nullptr, const std::vector<int>* clipOf = nullptr);
    // Called before each point where SDL runs its queue of draws.
    void BeforeQueueRuns();
    bool IsAlive(SDL_Texture* texture) const;
    // Redraws, in the picture that keeps the last frame, only the regions
    // that changed since, then copies the picture to the window; false when
    // that is not worth it (most of the frame changed) or there is no
    // picture to draw into.
    bool DrawChangedRegions(const std::vector<DrawPiece>& pieces, const std::vector<DrawCulling::Draw>& draws);
    // Black over the whole window, letterbox bars included.
    void ClearWindow();
    // A region of the picture grown by reach pixels on each side, within it.
    static SDL_Rect GrownInPicture(const ChangedRegions::Rect& rect, int reach);
    // The software renderer maps a scaled or turned copy cut by the clip
    // onto its source afresh, a pixel off here and there: each region grows
    // until it holds every such piece it meets whole.
    void HoldClippedPiecesWhole(std::vector<ChangedRegions::Rect>& regions, const std::vector<DrawPiece>& pieces,
                                const std::vector<ChangedRegions::Piece>& boxes,
                                const std::vector<DrawCulling::Draw>& draws) const;

    SDL_Renderer* renderer_;
    SDL_Window* window_;  // null offscreen
    SDL_ScaleMode scaleMode_;
    // The picture is shown one to one (a 1024 by 768 window): sprites drawn
    // at their own size, unturned, on whole pixels may skip filtering.
    bool unscaledOutput_ = false;
    SdlTexturePages pages_;
    std::map<int, Texture> textures_;
    int nextTexture_ = 1;
    FrameCapture* capture_ = nullptr;
    bool skipping_ = true;
    // An accelerated renderer draws unturned pieces of one texture in one
    // call; the software one copies each (its triangles are not its blits).
    bool batching_ = false;
    bool bindsSinceRun_ = false;
    SDL_Texture* lastQueued_ = nullptr;      // the texture of the last draw queued since SDL last ran its queue
    SDL_Texture* lastRunTexture_ = nullptr;  // the last one its last run drew with
    std::vector<DrawCommand> frame_;         // this frame's draws so far
    DrawCulling culling_;
    ChangedRegions regions_;
    RegionRedraw plan_;
    SDL_Texture* picture_ = nullptr;  // made on first use; null when the renderer has no targets
    bool pictureUnavailable_ = false;
    bool pictureValid_ = false;  // it holds the last frame drawn
    std::function<bool()> windowKeepsFrame_;
    // The window holds the frame presented last, at the same place and scale.
    bool windowHoldsLastFrame_ = false;
    struct Output {
        SDL_Rect viewport{};
        float scaleX = 0;
        float scaleY = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Output& other) const {
            return viewport.x == other.viewport.x && viewport.y == other.viewport.y && viewport.w == other.viewport.w &&
                   viewport.h == other.viewport.h && scaleX == other.scaleX && scaleY == other.scaleY &&
                   width == other.width && height == other.height;
        }
    };
    Output output_;
    FrameStats stats_;
};

}  // namespace platform
