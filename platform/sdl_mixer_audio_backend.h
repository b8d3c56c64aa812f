#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/audio_backend.h"

namespace platform {

// SDL_mixer under the sound manager: eight channels where a sound replaces
// the one its channel plays, one looping music. Without an audio device it is
// unavailable and the game runs silent.
class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 8;

    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;

    bool IsAvailable() const override;
    int LoadSound(const std::string& path) override;
    void FreeSound(int sound) override;
    void PlaySound(int sound, int channel) override;
    void SetEffectsGain(float gain) override;
    bool LoadMusic(const std::string& path) override;
    void PlayMusic() override;
    void StopMusic() override;
    void FreeMusic() override;
    void SetMusicGain(float gain) override;

    // What tests look at: the sound a channel is playing (0 when silent), the
    // mixer's volumes (0..128), whether a freed sound is still held for its
    // channel, whether the music plays.
    int GetChannelSound(int channel) const;
    int GetChannelVolume(int channel) const;
    int GetMusicVolume() const;
    bool IsSoundHeld(int sound) const;
    bool IsMusicPlaying() const;
    // How much audio the mixer has produced since it opened, in milliseconds
    // (the audio thread plays in real time, so tests wait on this, never on
    // the clock).
    double GetMixedMilliseconds() const;
    // Frees the sounds whose last play has ended.
    void FreeFinished();

    // Gain to SDL_mixer's volume scale: round(128 * gain), within 0..128.
    static int VolumeOf(float gain);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
