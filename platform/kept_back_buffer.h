#pragma once

namespace platform {

// After a present, what a window's back buffer holds is not defined, unless
// its EGL surface was asked to keep it: then a frame need only draw what
// changed since the last. Under GLX, or with no EGL library, it is never
// kept. Only the window's renderer thread uses it.
class KeptBackBuffer {
public:
    KeptBackBuffer() = default;
    KeptBackBuffer(const KeptBackBuffer&) = delete;
    KeptBackBuffer& operator=(const KeptBackBuffer&) = delete;
    ~KeptBackBuffer();

    // Asks the surface current on this thread (the renderer's, just made)
    // to keep its pixels over a present; true when it agreed.
    bool Ask();
    // The surface asked is still the one drawn to and still keeps its
    // pixels: false once SDL has made another.
    bool IsKept() const;

private:
    using GetCurrentDisplay = void* (*)();
    using GetCurrentSurface = void* (*)(int);
    using SurfaceAttrib = unsigned (*)(void*, void*, int, int);
    using QuerySurface = unsigned (*)(void*, void*, int, int*);

    void* library_ = nullptr;
    GetCurrentSurface getCurrentSurface_ = nullptr;
    QuerySurface querySurface_ = nullptr;
    void* display_ = nullptr;
    void* surface_ = nullptr;
};

}  // namespace platform
