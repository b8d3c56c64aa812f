#pragma once

#include <memory>

class Renderer;
class SoundManager;

// Owns the two engine singletons from before start-up until the main window
// takes them down, and keeps g_Renderer and g_SoundManager pointing at them.
class EngineSingletons {
public:
    // Makes the renderer, then the sound manager.
    EngineSingletons();
    ~EngineSingletons();
    EngineSingletons(const EngineSingletons&) = delete;
    EngineSingletons& operator=(const EngineSingletons&) = delete;

    void ShutDownSoundManager();
    void DestroyRenderer();

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SoundManager> soundManager_;
};
