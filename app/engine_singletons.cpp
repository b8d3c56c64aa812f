/*
 * Publishes each singleton through its global once built, and clears that global before destroying
 * the object. Either teardown call may be repeated, since the second finds null pointers.
 */
#include "app/engine_singletons.h"

#include "engine/renderer.h"
#include "engine/sound_manager.h"

EngineSingletons::EngineSingletons() {
    renderer_ = std::make_unique<Renderer>();
    g_Renderer = renderer_.get();
    soundManager_ = std::make_unique<SoundManager>();
    g_SoundManager = soundManager_.get();
}

EngineSingletons::~EngineSingletons() {
    ShutDownSoundManager();
    DestroyRenderer();
}

void EngineSingletons::ShutDownSoundManager() {
    // A global repointed elsewhere in the meantime is left alone.
    if (g_SoundManager == soundManager_.get()) {
        g_SoundManager = nullptr;
    }
    if (soundManager_) {
        soundManager_->Shutdown();
        soundManager_.reset();
    }
}

void EngineSingletons::DestroyRenderer() {
    if (g_Renderer == renderer_.get()) {
        g_Renderer = nullptr;
    }
    renderer_.reset();
}
