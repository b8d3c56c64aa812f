#pragma once

#include <memory>
#include <string>

#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "platform/null_render_backend.h"
#include "platform/recording_audio_backend.h"

// For the lifetime of a test: a Renderer on the null back end (or on the
// back end given: a window's, an offscreen one) and a SoundManager on the
// recording back end, installed as g_Renderer and g_SoundManager (the
// previous ones are put back afterwards).
class HeadlessEngine {
public:
    explicit HeadlessEngine(bool audioAvailable = true);
    explicit HeadlessEngine(std::unique_ptr<platform::RenderBackend> display, bool audioAvailable = true);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    Renderer& GetRenderer() { return renderer_; }
    SoundManager& GetSoundManager() { return soundManager_; }
    // The null back end; only for an engine made without a back end of its own.
    platform::NullRenderBackend& GetRenderBackend();
    platform::RecordingAudioBackend& GetAudio();
    // How often the sound "Data/Sounds/<name>.wav" was played since the
    // records were last cleared.
    int Plays(const std::string& name);

private:
    Renderer renderer_;
    SoundManager soundManager_;
    Renderer* previousRenderer_;
    SoundManager* previousSoundManager_;
};
