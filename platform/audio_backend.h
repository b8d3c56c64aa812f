#pragma once

#include <string>

namespace platform {

// The mixer under the SoundManager: eight effect channels of one sound each
// (playing replaces), one looping music, gains as linear factors.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool IsAvailable() const = 0;
    // Returns a sound id (> 0) or 0 when the WAV file cannot be loaded.
    virtual int LoadSound(const std::string& path) = 0;
    // A sound still playing is freed once it has finished.
    virtual void FreeSound(int sound) = 0;
    virtual void PlaySound(int sound, int channel) = 0;
    virtual void SetEffectsGain(float gain) = 0;

    virtual bool LoadMusic(const std::string& path) = 0;
    virtual void PlayMusic() = 0;  // from the start, looping for ever
    virtual void StopMusic() = 0;
    virtual void FreeMusic() = 0;
    virtual void SetMusicGain(float gain) = 0;
};

}  // namespace platform
