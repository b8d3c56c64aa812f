#include "platform/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <set>

#include "platform/debug_log.h"
#include "platform/load_failure_log.h"
#include "platform/regular_file.h"
#include "platform/soft_limiter.h"

namespace platform {
namespace {

// The file as a stream for the mixer, opened as every file the game reads
// is; null, with the failure logged, when it cannot be used.
SDL_RWops* OpenSoundFile(const std::string& path) {
    RegularFile file = RegularFile::Open(path);
    if (!file.IsOpen()) {
        LogSoundFailure(path, file.Reason());
        return nullptr;
    }
    std::FILE* stream = file.ReleaseAsStream();
    if (stream == nullptr) {
        LogSoundFailure(path, std::string("cannot be read: ") + std::strerror(errno));
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) {
        std::fclose(stream);
        LogSoundFailure(path, SDL_GetError());
    }
    return source;
}

}  // namespace

struct SdlMixerAudioBackend::Impl {
    bool subsystemStarted = false;
    bool open = false;
    std::map<int, Mix_Chunk*> sounds;  // every chunk not yet freed
    std::set<int> pendingFree;         // unloaded while playing
    int nextSound = 1;
    Mix_Music* music = nullptr;
    // Bytes of output mixed so far, counted on the audio thread.
    std::atomic<std::uint64_t> mixedBytes{0};
    double bytesPerMillisecond = 0.0;

    // The end of every mix, on the audio thread: the float sum is limited
    // below full scale, then counted.
    static void FinishMix(void* self, Uint8* stream, int length) {
        LimitSamples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
        static_cast<Impl*>(self)->mixedBytes += static_cast<std::uint64_t>(length);
    }

    bool IsPlaying(Mix_Chunk* chunk) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
                return true;
            }
        }
        return false;
    }
};

namespace {

// A player without a sound device would otherwise meet a silent game and only
// the sound library's own lines: one line says why, in the log and on stderr.
void ReportNoSoundDevice(const char* reason) {
    const std::string line = std::string("Orvane: no sound device could be opened (") + reason +
                             "); the game runs on without sound and music";
    std::cerr << line << std::endl;
    WriteDebugLine(line);
}

}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportNoSoundDevice(SDL_GetError());
        return;
    }
    impl_->subsystemStarted = true;
    // The mix is summed in float, which SDL does not clip, so that the
    // limiter sees the true sum; SDL converts to the device's own format.
    if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        ReportNoSoundDevice(Mix_GetError());
        return;
    }
    impl_->open = true;
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        impl_->bytesPerMillisecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
    }
    Mix_SetPostMix(&Impl::FinishMix, impl_.get());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (impl_->open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, chunk] : impl_->sounds) {
            Mix_FreeChunk(chunk);
        }
        if (impl_->music != nullptr) {
            Mix_FreeMusic(impl_->music);
        }
        Mix_CloseAudio();
    }
    if (impl_->subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixerAudioBackend::IsAvailable() const {
    return impl_->open;
}

int SdlMixerAudioBackend::LoadSound(const std::string& path) {
    if (!impl_->open) {
        return 0;
    }
    FreeFinished();
    SDL_RWops* source = OpenSoundFile(path);
    if (source == nullptr) {
        return 0;
    }
    // The mixer closes the source, whether the load succeeds or not.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) {
        LogSoundFailure(path, Mix_GetError());
        return 0;
    }
    const int id = impl_->nextSound++;
    impl_->sounds.emplace(id, chunk);
    return id;
}

void SdlMixerAudioBackend::FreeSound(int sound) {
    const auto found = impl_->sounds.find(sound);
    if (found == impl_->sounds.end()) {
        return;
    }
    // Mix_FreeChunk would cut a sound still playing; it is freed once it ends.
    if (impl_->IsPlaying(found->second)) {
        impl_->pendingFree.insert(sound);
        return;
    }
    Mix_FreeChunk(found->second);
    impl_->sounds.erase(found);
}

void SdlMixerAudioBackend::FreeFinished() {
    for (auto it = impl_->pendingFree.begin(); it != impl_->pendingFree.end();) {
        const auto sound = impl_->sounds.find(*it);
        if (sound == impl_->sounds.end()) {
            it = impl_->pendingFree.erase(it);
        } else if (!impl_->IsPlaying(sound->second)) {
            Mix_FreeChunk(sound->second);
            impl_->sounds.erase(sound);
            it = impl_->pendingFree.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlMixerAudioBackend::PlaySound(int sound, int channel) {
    const auto found = impl_->sounds.find(sound);
    if (!impl_->open || found == impl_->sounds.end() || impl_->pendingFree.count(sound) != 0 || channel < 0 ||
        channel >= kChannels) {
        return;
    }
    // Playing on a busy channel halts what it played: the sound replaces it.
    Mix_PlayChannel(channel, found->second, 0);
    FreeFinished();
}

void SdlMixerAudioBackend::SetEffectsGain(float gain) {
    if (impl_->open) {
        Mix_Volume(-1, VolumeOf(gain));
    }
}

bool SdlMixerAudioBackend::LoadMusic(const std::string& path) {
    if (!impl_->open) {
        return false;
    }
    FreeMusic();
    SDL_RWops* source = OpenSoundFile(path);
    if (source == nullptr) {
        return false;
    }
    // The music keeps reading the source while it plays and closes it when
    // it is freed (or at once when the load fails).
    impl_->music = Mix_LoadMUS_RW(source, 1);
    if (impl_->music == nullptr) {
        LogSoundFailure(path, Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerAudioBackend::PlayMusic() {
    if (impl_->open && impl_->music != nullptr) {
        Mix_PlayMusic(impl_->music, -1);  // from the start, for ever
    }
}

void SdlMixerAudioBackend::StopMusic() {
    if (impl_->open) {
        Mix_HaltMusic();
    }
}

void SdlMixerAudioBackend::FreeMusic() {
    if (impl_->music != nullptr) {
        Mix_FreeMusic(impl_->music);
        impl_->music = nullptr;
    }
}

void SdlMixerAudioBackend::SetMusicGain(float gain) {
    if (impl_->open) {
        Mix_VolumeMusic(VolumeOf(gain));
    }
}

int SdlMixerAudioBackend::GetChannelSound(int channel) const {
    if (!impl_->open || channel < 0 || channel >= kChannels || Mix_Playing(channel) == 0) {
        return 0;
    }
    Mix_Chunk* chunk = Mix_GetChunk(channel);
    for (const auto& [id, held] : impl_->sounds) {
        if (held == chunk) {
            return id;
        }
    }
    return 0;
}

int SdlMixerAudioBackend::GetChannelVolume(int channel) const {
    return impl_->open ? Mix_Volume(channel, -1) : 0;
}

int SdlMixerAudioBackend::GetMusicVolume() const {
    return impl_->open ? Mix_VolumeMusic(-1) : 0;
}

bool SdlMixerAudioBackend::IsSoundHeld(int sound) const {
    return impl_->sounds.count(sound) != 0;
}

bool SdlMixerAudioBackend::IsMusicPlaying() const {
    return impl_->open && Mix_PlayingMusic() != 0;
}

double SdlMixerAudioBackend::GetMixedMilliseconds() const {
    return impl_->bytesPerMillisecond > 0.0 ? static_cast<double>(impl_->mixedBytes.load()) / impl_->bytesPerMillisecond
                                            : 0.0;
}

int SdlMixerAudioBackend::VolumeOf(float gain) {
    const long volume = std::lround(static_cast<double>(gain) * MIX_MAX_VOLUME);
    return static_cast<int>(std::clamp(volume, 0L, static_cast<long>(MIX_MAX_VOLUME)));
}

}  // namespace platform
