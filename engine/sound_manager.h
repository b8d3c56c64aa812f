#pragma once

#include <memory>
#include <string>

namespace platform {
class AudioBackend;
}

// Sound effects loaded once under a name on one of eight channels and played by
// name; one looping music on a channel of its own; master volumes in hundredths
// of a decibel.
class SoundManager {
public:
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Takes the audio back end (SDL_mixer, or a recording stand-in in tests).
    int Init(std::unique_ptr<platform::AudioBackend> backend);
    void Load(const std::string& path, const std::string& name, int channel);
    void Unload(const std::string& name);
    void Play(const std::string& name);
    bool LoadMusic(const std::string& path);
    void PlayMusic();
    void StopMusic();
    void UnloadMusic();
    const std::string& GetMusicName() const;
    int GetMusicVolume() const;
    void SetMusicVolume(int hundredthsOfDecibel);
    int GetEffectsVolume() const;
    void SetEffectsVolume(int hundredthsOfDecibel);
    void Shutdown();

    bool IsLoaded(const std::string& name) const;
    platform::AudioBackend* GetBackend() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

extern SoundManager* g_SoundManager;
