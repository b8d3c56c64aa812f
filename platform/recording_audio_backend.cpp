/*
 * Simulates a mixer with plain containers: a sound is an id in loaded_, and a channel holds the id
 * it plays, or 0. Every load, free, play and stop is appended to records_, refused ones included,
 * while the gains are only stored. Nothing ends by itself: a sound leaves its channel when another
 * replaces it or FinishChannel is called, and both then complete the frees that were waiting.
 */
#include "platform/recording_audio_backend.h"

#include <algorithm>

#include "platform/load_failure_log.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

// As the real mixer would, a file it cannot use is logged.
bool CanOpen(const std::string& path) {
    // Opening is the whole test; the contents are not decoded, and the file closes again on
    // return.
    const RegularFile file = RegularFile::Open(path);
    if (!file.IsOpen()) {
        LogSoundFailure(path, file.Reason());
        return false;
    }
    return true;
}

}  // namespace

int RecordingAudioBackend::LoadSound(const std::string& path) {
    if (!available_ || !CanOpen(path)) {
        records_.push_back({Call::LoadSound, 0, -1, path});
        return 0;
    }
    const int sound = nextSound_++;
    loaded_.insert(sound);
    // The id is the index, so slot 0 stays empty. FreeSound leaves the path in place, and
    // GetSoundPath still answers for a freed id.
    paths_.resize(static_cast<std::size_t>(sound) + 1);
    paths_[static_cast<std::size_t>(sound)] = path;
    records_.push_back({Call::LoadSound, sound, -1, path});
    return sound;
}

void RecordingAudioBackend::FreeSound(int sound) {
    records_.push_back({Call::FreeSound, sound, -1, {}});
    if (loaded_.count(sound) == 0) {
        return;
    }
    // A sound still playing is freed once it has finished.
    if (std::find(channels_.begin(), channels_.end(), sound) != channels_.end()) {
        // It stays in loaded_ until then, but PlaySound already refuses it.
        pendingFree_.insert(sound);
        return;
    }
    loaded_.erase(sound);
}

void RecordingAudioBackend::PlaySound(int sound, int channel) {
    records_.push_back({Call::PlaySound, sound, channel, {}});
    if (!available_ || loaded_.count(sound) == 0 || pendingFree_.count(sound) != 0 || channel < 0 ||
        channel >= static_cast<int>(channels_.size())) {
        return;
    }
    channels_[static_cast<std::size_t>(channel)] = sound;
    // The sound just replaced may have been waiting for its free: with sound 1 freed while on
    // channel 0, playing sound 2 there unloads 1, unless another channel still plays it.
    FreeFinished();
}

int RecordingAudioBackend::GetChannelSound(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return 0;
    }
    return channels_[static_cast<std::size_t>(channel)];
}

void RecordingAudioBackend::FinishChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return;
    }
    channels_[static_cast<std::size_t>(channel)] = 0;
    FreeFinished();
}

void RecordingAudioBackend::FreeFinished() {
    for (auto it = pendingFree_.begin(); it != pendingFree_.end();) {
        if (std::find(channels_.begin(), channels_.end(), *it) == channels_.end()) {
            loaded_.erase(*it);
            it = pendingFree_.erase(it);
        } else {
            ++it;
        }
    }
}

const std::string& RecordingAudioBackend::GetSoundPath(int sound) const {
    static const std::string none;
    if (sound <= 0 || sound >= static_cast<int>(paths_.size())) {
        return none;
    }
    return paths_[static_cast<std::size_t>(sound)];
}

std::vector<int> RecordingAudioBackend::GetPlays(int sound) const {
    std::vector<int> plays;
    for (const Record& record : records_) {
        // Counts calls, not successes: a play refused for its channel or its sound is listed too.
        if (record.call == Call::PlaySound && record.sound == sound) {
            plays.push_back(record.channel);
        }
    }
    return plays;
}

bool RecordingAudioBackend::LoadMusic(const std::string& path) {
    records_.push_back({Call::LoadMusic, 0, -1, path});
    // A failed load returns before the state is touched, so earlier music stays loaded and goes on
    // playing.
    if (!available_ || !CanOpen(path)) {
        return false;
    }
    musicPath_ = path;
    musicPlaying_ = false;
    return true;
}

void RecordingAudioBackend::PlayMusic() {
    records_.push_back({Call::PlayMusic, 0, -1, {}});
    musicPlaying_ = !musicPath_.empty();
}

void RecordingAudioBackend::StopMusic() {
    records_.push_back({Call::StopMusic, 0, -1, {}});
    musicPlaying_ = false;
}

void RecordingAudioBackend::FreeMusic() {
    records_.push_back({Call::FreeMusic, 0, -1, {}});
    musicPath_.clear();
    musicPlaying_ = false;
}

}  // namespace platform
