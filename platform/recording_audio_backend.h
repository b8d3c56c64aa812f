#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace platform {

// A mixer without a device for tests: it keeps what each channel plays and
// records every call, so a test can assert which sound played on which channel.
// A sound loads when its file can be opened.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Call { LoadSound, FreeSound, PlaySound, LoadMusic, PlayMusic, StopMusic, FreeMusic };
    struct Record {
        Call call;
        int sound = 0;     // LoadSound (0 when it failed), FreeSound, PlaySound
        int channel = -1;  // PlaySound
        std::string path;  // LoadSound, LoadMusic
    };

    explicit RecordingAudioBackend(bool available = true) : available_(available) {}

    bool IsAvailable() const override { return available_; }
    int LoadSound(const std::string& path) override;
    void FreeSound(int sound) override;
    void PlaySound(int sound, int channel) override;
    void SetEffectsGain(float gain) override { effectsGain_ = gain; }
    bool LoadMusic(const std::string& path) override;
    void PlayMusic() override;
    void StopMusic() override;
    void FreeMusic() override;
    void SetMusicGain(float gain) override { musicGain_ = gain; }

    // The sound the channel is playing, 0 when it is silent.
    int GetChannelSound(int channel) const;
    // Ends what the channel plays, as if the sound had run out.
    void FinishChannel(int channel);
    bool IsSoundLoaded(int sound) const { return loaded_.count(sound) != 0; }
    const std::string& GetSoundPath(int sound) const;
    int GetLoadedSoundCount() const { return static_cast<int>(loaded_.size()); }

    const std::vector<Record>& GetRecords() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // The channels of every PlaySound of a sound, in order.
    std::vector<int> GetPlays(int sound) const;

    bool IsMusicLoaded() const { return !musicPath_.empty(); }
    bool IsMusicPlaying() const { return musicPlaying_; }
    const std::string& GetMusicPath() const { return musicPath_; }
    float GetEffectsGain() const { return effectsGain_; }
    float GetMusicGain() const { return musicGain_; }

private:
    void FreeFinished();

    bool available_;
    int nextSound_ = 1;
    std::set<int> loaded_;
    std::vector<std::string> paths_;  // by sound id
    std::set<int> pendingFree_;
    std::array<int, 8> channels_{};
    std::vector<Record> records_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    float effectsGain_ = 1.0f;
    float musicGain_ = 1.0f;
};

}  // namespace platform
