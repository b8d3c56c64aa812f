#include "engine/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/load_failure_log.h"

SoundManager* g_SoundManager = nullptr;

namespace {

constexpr int kChannelCount = 8;
// Sound paths are at most 59 characters; a longer one is not loaded.
constexpr std::size_t kMaxPathLength = 59;
constexpr int kDefaultMusicVolume = 0;
constexpr int kDefaultEffectsVolume = -500;

// Hundredths of a decibel to a linear factor: 0 keeps the level, -2000 is a tenth.
float GainOf(int hundredthsOfDecibel) {
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

struct LoadedSound {
    int sound = 0;
    std::string name;
    int useCount = 0;
    int channel = 0;
};

}  // namespace

struct SoundManager::Impl {
    std::unique_ptr<platform::AudioBackend> backend;
    bool audible = false;  // the mixer exists and has a device
    std::vector<LoadedSound> sounds;
    bool musicLoaded = false;
    std::string musicName;
    int musicVolume = kDefaultMusicVolume;
    int effectsVolume = kDefaultEffectsVolume;

    std::vector<LoadedSound>::iterator Find(const std::string& name) {
        return std::find_if(sounds.begin(), sounds.end(), [&name](const LoadedSound& s) { return s.name == name; });
    }
};

SoundManager::SoundManager() : impl_(std::make_unique<Impl>()) {}

SoundManager::~SoundManager() {
    Shutdown();
}

int SoundManager::Init(std::unique_ptr<platform::AudioBackend> backend) {
    Impl& s = *impl_;
    s.backend = std::move(backend);
    s.audible = s.backend && s.backend->IsAvailable();
    if (!s.audible) {
        return 0;  // the game runs silent
    }
    // Every start begins at the default levels, whatever was set before.
    SetMusicVolume(kDefaultMusicVolume);
    SetEffectsVolume(kDefaultEffectsVolume);
    return 0;
}

void SoundManager::Load(const std::string& path, const std::string& name, int channel) {
    Impl& s = *impl_;
    if (!s.audible) {
        return;
    }
    const auto loaded = s.Find(name);
    if (loaded != s.sounds.end()) {
        // The first loader's file and channel stay; every owner holds a count,
        // so the name lives until the last of them unloads it.
        ++loaded->useCount;
        return;
    }
    if (channel < 0 || channel >= kChannelCount) {
        channel = 0;
    }
    if (path.size() > kMaxPathLength) {
        platform::LogSoundFailure(path, "a path longer than " + std::to_string(kMaxPathLength) + " characters");
        return;
    }
    const int sound = s.backend->LoadSound(path);
    if (sound == 0) {
        return;  // a later Load of the name tries again
    }
    s.sounds.push_back({sound, name, 1, channel});
}

void SoundManager::Unload(const std::string& name) {
    Impl& s = *impl_;
    if (!s.audible) {
        return;
    }
    const auto loaded = s.Find(name);
    if (loaded == s.sounds.end()) {
        return;
    }
    if (--loaded->useCount <= 0) {
        s.backend->FreeSound(loaded->sound);  // a sound still playing finishes first
        s.sounds.erase(loaded);
    }
}

void SoundManager::Play(const std::string& name) {
    Impl& s = *impl_;
    if (!s.audible) {
        return;
    }
    const auto loaded = s.Find(name);
    if (loaded != s.sounds.end()) {
        s.backend->PlaySound(loaded->sound, loaded->channel);
    }
}

bool SoundManager::LoadMusic(const std::string& path) {
    Impl& s = *impl_;
    if (!s.audible) {
        return false;
    }
    if (s.musicLoaded) {
        s.backend->FreeMusic();
        s.musicLoaded = false;
    }
    if (path.size() > kMaxPathLength) {
        platform::LogSoundFailure(path, "a path longer than " + std::to_string(kMaxPathLength) + " characters");
    }
    if (path.size() > kMaxPathLength || !s.backend->LoadMusic(path)) {
        // No music is loaded now, so no name may claim one.
        s.musicName.clear();
        return false;
    }
    s.musicLoaded = true;
    s.musicName = path;
    return true;
}

void SoundManager::PlayMusic() {
    Impl& s = *impl_;
    if (s.audible && s.musicLoaded) {
        s.backend->PlayMusic();
    }
}

void SoundManager::StopMusic() {
    Impl& s = *impl_;
    if (s.audible && s.musicLoaded) {
        s.backend->StopMusic();
    }
}

void SoundManager::UnloadMusic() {
    Impl& s = *impl_;
    if (s.audible && s.musicLoaded) {
        s.backend->StopMusic();
        s.backend->FreeMusic();
        s.musicLoaded = false;
        s.musicName.clear();
    }
}

const std::string& SoundManager::GetMusicName() const {
    return impl_->musicName;
}

int SoundManager::GetMusicVolume() const {
    return impl_->musicVolume;
}

void SoundManager::SetMusicVolume(int hundredthsOfDecibel) {
    Impl& s = *impl_;
    // Kept without a device too, so that the options panel shows the level
    // the player chose and a device opened later starts from it.
    s.musicVolume = hundredthsOfDecibel;
    if (s.audible) {
        s.backend->SetMusicGain(GainOf(hundredthsOfDecibel));
    }
}

int SoundManager::GetEffectsVolume() const {
    return impl_->effectsVolume;
}

void SoundManager::SetEffectsVolume(int hundredthsOfDecibel) {
    Impl& s = *impl_;
    s.effectsVolume = hundredthsOfDecibel;
    if (s.audible) {
        s.backend->SetEffectsGain(GainOf(hundredthsOfDecibel));
    }
}

void SoundManager::Shutdown() {
    Impl& s = *impl_;
    if (s.backend) {
        for (const LoadedSound& sound : s.sounds) {
            s.backend->FreeSound(sound.sound);
        }
        if (s.musicLoaded) {
            s.backend->StopMusic();
            s.backend->FreeMusic();
        }
    }
    s.sounds.clear();
    s.musicLoaded = false;
    s.musicName.clear();
    s.audible = false;
    s.backend.reset();
}

bool SoundManager::IsLoaded(const std::string& name) const {
    const auto& sounds = impl_->sounds;
    return std::any_of(sounds.begin(), sounds.end(), [&name](const LoadedSound& s) { return s.name == name; });
}

platform::AudioBackend* SoundManager::GetBackend() const {
    return impl_->backend.get();
}
