/*
 * Puts a Renderer and a SoundManager on test back ends behind the two globals, then restores the
 * earlier pointers. Engines may nest, provided the last one made is destroyed first.
 */
#include "tests/support/headless_engine.h"

#include <memory>

HeadlessEngine::HeadlessEngine(bool audioAvailable)
    : HeadlessEngine(std::make_unique<platform::NullRenderBackend>(), audioAvailable) {}

// The old pointers are saved in the initialiser list, before the body replaces them.
HeadlessEngine::HeadlessEngine(std::unique_ptr<platform::RenderBackend> display, bool audioAvailable)
    : previousRenderer_(g_Renderer), previousSoundManager_(g_SoundManager) {
    renderer_.Init(std::move(display));
    soundManager_.Init(std::make_unique<platform::RecordingAudioBackend>(audioAvailable));
    g_Renderer = &renderer_;
    g_SoundManager = &soundManager_;
}

HeadlessEngine::~HeadlessEngine() {
    g_Renderer = previousRenderer_;
    g_SoundManager = previousSoundManager_;
}

platform::NullRenderBackend& HeadlessEngine::GetRenderBackend() {
    // The cast is unchecked, so calling this on an engine with another kind of back end is
    // undefined.
    return static_cast<platform::NullRenderBackend&>(*renderer_.GetBackend());
}

platform::RecordingAudioBackend& HeadlessEngine::GetAudio() {
    return static_cast<platform::RecordingAudioBackend&>(*soundManager_.GetBackend());
}

int HeadlessEngine::Plays(const std::string& name) {
    const std::string path = "Data/Sounds/" + name + ".wav";
    int count = 0;
    for (const auto& record : GetAudio().GetRecords()) {
        // The call kind is tested first, so a sound's path is looked up only for plays.
        if (record.call == platform::RecordingAudioBackend::Call::PlaySound &&
            GetAudio().GetSoundPath(record.sound) == path) {
            ++count;
        }
    }
    return count;
}
