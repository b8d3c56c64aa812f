#include "platform/window.h"

#include <SDL.h>

#include <csignal>
#include <memory>

#include "platform/game_surface.h"
#include "platform/kept_back_buffer.h"
#include "platform/png_image.h"
#include "platform/sdl_key_translation.h"
#include "platform/sdl_render_backend.h"
#include "platform/virtual_keys.h"

namespace platform {

namespace {

// SDL turns SIGINT and SIGTERM into a quit event; a hang-up (the terminal
// closed) and SIGQUIT end the game the same orderly way, roster save
// included, instead of killing it.
constexpr int kClosingSignals[] = {SIGHUP, SIGQUIT};
volatile std::sig_atomic_t g_ClosingSignal = 0;

extern "C" void OnClosingSignal(int) {
    g_ClosingSignal = 1;
}

void FillModifiers(InputEvent& input, SDL_Keymod mod) {
    input.shift = (mod & KMOD_SHIFT) != 0;
    input.control = (mod & KMOD_CTRL) != 0;
    input.alt = (mod & KMOD_ALT) != 0;
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool sdlStarted = false;
    bool signalsCaught = false;
    struct sigaction previous[std::size(kClosingSignals)] = {};
    std::string error;

    void CatchClosingSignals();
    void ReleaseClosingSignals();

    // SDL events that the game does not hear give false.
    bool Convert(const SDL_Event& sdl, WindowEvent& event);
    // Scales the game surface to the window's drawable size as it really is
    // now, with letterbox bars.
    void FitPicture();
};

Window::Window() : impl_(std::make_unique<Impl>()) {}

void Window::Impl::CatchClosingSignals() {
    g_ClosingSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnClosingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kClosingSignals); ++i) {
        sigaction(kClosingSignals[i], &action, &previous[i]);
    }
    signalsCaught = true;
}

void Window::Impl::ReleaseClosingSignals() {
    if (!signalsCaught) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kClosingSignals); ++i) {
        sigaction(kClosingSignals[i], &previous[i], nullptr);
    }
    signalsCaught = false;
}

Window::~Window() {
    impl_->ReleaseClosingSignals();
    if (impl_->renderer != nullptr) {
        SDL_DestroyRenderer(impl_->renderer);
    }
    if (impl_->window != nullptr) {
        SDL_DestroyWindow(impl_->window);
    }
    if (impl_->sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
}

bool Window::Open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        impl_->error = SDL_GetError();
        return false;
    }
    impl_->sdlStarted = true;
    impl_->CatchClosingSignals();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // On X, OpenGL through EGL, whose surface can keep the last frame over a
    // present (GLX cannot say so): a frame then draws only what changed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The renderer draws flat pictures and never tests depth; Mesa's software
    // rasteriser takes its faster paths for upright rectangles only where the
    // window has no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The window is made the size of the whole screen before it goes full
    // screen: with no window manager to honour the full-screen request, X
    // keeps the size a window was made with, and a 1024 by 768 window would
    // show only the middle of a picture scaled for the screen.
    SDL_Rect screen{0, 0, kSurfaceWidth, kSurfaceHeight};
    if (SDL_GetDisplayBounds(0, &screen) != 0 || screen.w <= 0 || screen.h <= 0) {
        screen = SDL_Rect{SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSurfaceWidth, kSurfaceHeight};
    }
    // The game keeps its own pointer picture where it wants one, so the
    // system one stays.
    impl_->window =
        SDL_CreateWindow(title.c_str(), screen.x, screen.y, screen.w, screen.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (impl_->window == nullptr) {
        impl_->error = SDL_GetError();
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
    if (impl_->renderer == nullptr && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // An X display whose drivers draw through GLX only.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (impl_->renderer == nullptr) {
        // A display without acceleration still shows the game, slowly.
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
    }
    if (impl_->renderer == nullptr) {
        impl_->error = SDL_GetError();
        return false;
    }
    impl_->FitPicture();
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
    return true;
}

const std::string& Window::GetError() const {
    return impl_->error;
}

std::string Window::GetRendererName() const {
    SDL_RendererInfo info{};
    if (impl_->renderer == nullptr || SDL_GetRendererInfo(impl_->renderer, &info) != 0) {
        return {};
    }
    return std::string(info.name) + ((info.flags & SDL_RENDERER_ACCELERATED) != 0 ? " (accelerated)" : "");
}

void Window::SetIcon(const std::string& path) {
    RgbaImage image;
    if (impl_->window == nullptr || !LoadPngImage(path, image)) {
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon != nullptr) {
        SDL_SetWindowIcon(impl_->window, icon);
        SDL_FreeSurface(icon);
    }
}

SDL_Renderer* Window::GetSdlRenderer() const {
    return impl_->renderer;
}

std::unique_ptr<RenderBackend> Window::CreateRenderBackend(FrameCapture* capture) {
    if (impl_->renderer == nullptr) {
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(impl_->renderer, impl_->window, true);
    auto kept = std::make_shared<KeptBackBuffer>();
    if (kept->Ask()) {
        backend->SetWindowKeepsFrame([kept] { return kept->IsKept(); });
    }
    backend->SetFrameCapture(capture);
    return backend;
}

bool Window::WaitEvent(WindowEvent& event, std::uint32_t timeoutMs) {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        // Looked at before and after every wait, which lasts at most until
        // the next tick is due.
        if (g_ClosingSignal != 0) {
            g_ClosingSignal = 0;
            event = WindowEvent{};
            event.kind = WindowEvent::Kind::Close;
            return true;
        }
        const Uint32 spent = SDL_GetTicks() - start;
        const int remaining = spent >= timeoutMs ? 0 : static_cast<int>(timeoutMs - spent);
        SDL_Event sdl;
        const int got = remaining == 0 ? SDL_PollEvent(&sdl) : SDL_WaitEventTimeout(&sdl, remaining);
        if (got == 0) {
            if (g_ClosingSignal != 0) {
                continue;
            }
            return false;
        }
        if (impl_->Convert(sdl, event)) {
            return true;
        }
    }
}

void Window::Impl::FitPicture() {
    // SDL scales mouse positions back into the logical size, so they keep
    // arriving in game surface pixels whatever the window's size. A window
    // with nothing to draw on yet keeps its last fit.
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;
    }
    SDL_RenderSetLogicalSize(renderer, kSurfaceWidth, kSurfaceHeight);
}

bool Window::Impl::Convert(const SDL_Event& sdl, WindowEvent& event) {
    event = WindowEvent{};
    InputEvent& input = event.input;
    switch (sdl.type) {
    case SDL_QUIT:
        event.kind = WindowEvent::Kind::Close;
        return true;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        event.kind = WindowEvent::Kind::DeviceReset;
        return true;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.kind = WindowEvent::Kind::Close;
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FitPicture();
            event.kind = WindowEvent::Kind::Expose;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            event.kind = WindowEvent::Kind::Expose;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            event.kind = WindowEvent::Kind::Minimised;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            event.kind = WindowEvent::Kind::Restored;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.kind = WindowEvent::Kind::FocusGained;
            return true;
        default:
            return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input.kind = sdl.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        input.timeMs = sdl.key.timestamp;
        input.key = VirtualKeyOfSdlKey(sdl.key.keysym.sym);
        input.repeat = sdl.key.repeat != 0;
        FillModifiers(input, static_cast<SDL_Keymod>(sdl.key.keysym.mod));
        if (sdl.type == SDL_KEYDOWN && input.alt && input.key == vk::kF4) {
            // Alt+F4 closes the window even where no window manager does it.
            event.kind = WindowEvent::Kind::Close;
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdl.button.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        input.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
        input.timeMs = sdl.button.timestamp;
        if (sdl.button.button == SDL_BUTTON_LEFT) {
            input.button = MouseButton::Left;
        } else if (sdl.button.button == SDL_BUTTON_RIGHT) {
            input.button = MouseButton::Right;
        } else if (sdl.button.button == SDL_BUTTON_MIDDLE) {
            input.button = MouseButton::Middle;
        } else {
            return false;
        }
        input.x = sdl.button.x;
        input.y = sdl.button.y;
        FillModifiers(input, SDL_GetModState());
        return true;
    case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        input.kind = InputEvent::Kind::MouseMove;
        input.timeMs = sdl.motion.timestamp;
        input.x = sdl.motion.x;
        input.y = sdl.motion.y;
        FillModifiers(input, SDL_GetModState());
        return true;
    default:
        return false;
    }
}

}  // namespace platform
