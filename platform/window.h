#pragma once

#include <memory>
#include <string>

#include "platform/input_event.h"
#include "platform/render_backend.h"

struct SDL_Renderer;

namespace platform {

// What the window tells the game's frame, besides input.
struct WindowEvent {
    enum class Kind {
        Input,   // see input
        Close,   // window manager, Alt+F4, SIGTERM, SIGINT, SIGHUP, SIGQUIT
        Expose,  // the picture must be drawn again
        Minimised,
        Restored,
        FocusGained,
        DeviceReset,  // the render device or its targets were reset
    };
    Kind kind = Kind::Input;
    InputEvent input;
};

// The game's one window: full-screen desktop, showing the 1024 by 768 game
// surface scaled with letterboxing, drawn by SDL's accelerated renderer.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason in GetError) when there is no display.
    bool Open(const std::string& title);
    const std::string& GetError() const;
    // The SDL render driver in use ("opengl", "software", ...).
    std::string GetRendererName() const;
    // A PNG of the project's own; nothing happens when it cannot be read.
    void SetIcon(const std::string& path);
    // A back end drawing into this window; it must go before the window.
    // With a capture, every frame is also read back into it (slow; tests).
    std::unique_ptr<RenderBackend> CreateRenderBackend(FrameCapture* capture = nullptr);

    // Waits at most timeoutMs for the next event; false when none came.
    bool WaitEvent(WindowEvent& event, std::uint32_t timeoutMs);

private:
    // The benchmark's raw SDL yardstick draws straight to the window.
    friend class RawSdlSprites;
    SDL_Renderer* GetSdlRenderer() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
