#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "tests/support/debug_log_text.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_sounds.h"

namespace {

// The sound manager over SDL_mixer on SDL's dummy audio driver, which plays
// in real time into nothing. The mixer's own count of audio produced is the
// clock: a sound is still playing while less than its length has been mixed
// since it started, and has ended once more has, however fast the machine.
class SoundManagerOnMixer : public ::testing::Test {
protected:
    static constexpr double kLongMs = 3000;
    static constexpr double kMediumMs = 300;
    static constexpr double kShortMs = 60;

    void SetUp() override {
        auto backend = std::make_unique<platform::SdlMixerAudioBackend>();
        mixer_ = backend.get();
        // SDL's dummy driver always opens, so a mixer that does not is a fault.
        ASSERT_TRUE(mixer_->IsAvailable()) << "SDL_AUDIODRIVER=dummy expected";
        sounds_.Init(std::move(backend));
        WriteToneWav("Long.wav", static_cast<int>(kLongMs));
        WriteToneWav("Other.wav", static_cast<int>(kLongMs));
        WriteToneWav("Medium.wav", static_cast<int>(kMediumMs));
        WriteToneWav("Short.wav", static_cast<int>(kShortMs));
    }
    void TearDown() override { sounds_.Shutdown(); }

    // Audio mixed since `start` (a GetMixedMilliseconds reading).
    double MixedSince(double start) const { return mixer_->GetMixedMilliseconds() - start; }

    // Waits until the mixer has produced `milliseconds` of audio since
    // `start`; false when it has not within a minute of wall time (a stalled
    // audio thread, not a slow machine).
    bool WaitUntilMixed(double start, double milliseconds) const {
        for (int i = 0; i < 6000 && MixedSince(start) < milliseconds; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return MixedSince(start) >= milliseconds;
    }

    TempWorkdir workdir_;
    SoundManager sounds_;
    platform::SdlMixerAudioBackend* mixer_ = nullptr;
};

TEST_F(SoundManagerOnMixer, ASoundReplacesTheOnePlayingOnItsChannel) {
    sounds_.Load("Long.wav", "Pop1", 0);
    sounds_.Load("Other.wav", "Pop2", 0);
    sounds_.Load("Other.wav", "Clic", 3);
    const double start = mixer_->GetMixedMilliseconds();
    sounds_.Play("Pop1");
    const int pop1 = mixer_->GetChannelSound(0);
    ASSERT_NE(pop1, 0);
    sounds_.Play("Clic");
    sounds_.Play("Pop2");
    const int pop2 = mixer_->GetChannelSound(0);
    EXPECT_NE(pop2, 0);
    EXPECT_NE(pop2, pop1);
    EXPECT_NE(mixer_->GetChannelSound(3), 0);  // a sound on another channel plays on
    sounds_.Play("Pop2");                      // playing again restarts it on the same channel
    EXPECT_EQ(mixer_->GetChannelSound(0), pop2);
    ASSERT_LT(MixedSince(start), kLongMs) << "the mixer ran past the sounds before they were looked at";
}

TEST_F(SoundManagerOnMixer, FirstLoaderWinsAndChannelsOutOfRangeBecomeZero) {
    sounds_.Load("Long.wav", "Ting", 2);
    sounds_.Load("Other.wav", "Ting", 4);
    sounds_.Play("Ting");
    EXPECT_NE(mixer_->GetChannelSound(2), 0);
    EXPECT_EQ(mixer_->GetChannelSound(4), 0);

    for (int channel : {9, -1, 8}) {
        SCOPED_TRACE(channel);
        const std::string name = "Far" + std::to_string(channel);
        const int before = mixer_->GetChannelSound(0);
        sounds_.Load("Other.wav", name, channel);
        sounds_.Play(name);
        EXPECT_NE(mixer_->GetChannelSound(0), 0);
        EXPECT_NE(mixer_->GetChannelSound(0), before);
    }
}

TEST_F(SoundManagerOnMixer, SharedNameLivesUntilItsLastOwnerUnloadsIt) {
    sounds_.Load("Long.wav", "Ting", 2);
    sounds_.Load("Long.wav", "Ting", 2);
    sounds_.Unload("Ting");
    const double start = mixer_->GetMixedMilliseconds();
    sounds_.Play("Ting");
    EXPECT_NE(mixer_->GetChannelSound(2), 0);
    ASSERT_LT(MixedSince(start), kLongMs) << "the mixer ran past the sound before it was looked at";
    sounds_.Unload("Ting");
    EXPECT_FALSE(sounds_.IsLoaded("Ting"));
}

TEST_F(SoundManagerOnMixer, AnUnloadedSoundFinishesBeforeItIsFreed) {
    sounds_.Load("Medium.wav", "Bom", 1);
    const double start = mixer_->GetMixedMilliseconds();
    sounds_.Play("Bom");
    const int bom = mixer_->GetChannelSound(1);
    ASSERT_NE(bom, 0);
    sounds_.Unload("Bom");
    const int playing = mixer_->GetChannelSound(1);
    const bool held = mixer_->IsSoundHeld(bom);
    ASSERT_LT(MixedSince(start), kMediumMs) << "the mixer ran past the sound before it was looked at";
    EXPECT_EQ(playing, bom);  // not cut
    EXPECT_TRUE(held);

    // Its length and a mixer buffer or two later it has ended by itself.
    ASSERT_TRUE(WaitUntilMixed(start, kMediumMs + 100)) << "the audio thread stalled";
    EXPECT_EQ(mixer_->GetChannelSound(1), 0);
    mixer_->FreeFinished();
    EXPECT_FALSE(mixer_->IsSoundHeld(bom));
}

TEST_F(SoundManagerOnMixer, VolumesMapHundredthsOfADecibelToMixerLevels) {
    // After Init: music 0 (full level), effects -500.
    EXPECT_EQ(mixer_->GetMusicVolume(), 128);
    for (int channel = 0; channel < platform::SdlMixerAudioBackend::kChannels; ++channel) {
        EXPECT_EQ(mixer_->GetChannelVolume(channel), 72);
    }
    struct Case {
        int hundredths;
        int level;
    };
    for (const Case c :
         {Case{0, 128}, Case{-500, 72}, Case{-875, 47}, Case{-2000, 13}, Case{-4400, 1}, Case{-6050, 0}}) {
        SCOPED_TRACE(c.hundredths);
        sounds_.SetEffectsVolume(c.hundredths);
        sounds_.SetMusicVolume(c.hundredths);
        EXPECT_EQ(mixer_->GetChannelVolume(5), c.level);
        EXPECT_EQ(mixer_->GetMusicVolume(), c.level);
    }
}

TEST_F(SoundManagerOnMixer, MusicLoopsUntilStoppedAndAFailedLoadLeavesNoName) {
    ASSERT_TRUE(sounds_.LoadMusic("Short.wav"));
    EXPECT_EQ(sounds_.GetMusicName(), "Short.wav");
    const double start = mixer_->GetMixedMilliseconds();
    sounds_.PlayMusic();
    // Five times the piece has been mixed: music that did not loop would
    // have stopped after the first.
    ASSERT_TRUE(WaitUntilMixed(start, 5 * kShortMs)) << "the audio thread stalled";
    EXPECT_TRUE(mixer_->IsMusicPlaying());
    sounds_.StopMusic();
    EXPECT_FALSE(mixer_->IsMusicPlaying());

    EXPECT_FALSE(sounds_.LoadMusic("Data/Sounds/Absent.wav"));
    EXPECT_EQ(sounds_.GetMusicName(), "");
    sounds_.PlayMusic();
    EXPECT_FALSE(mixer_->IsMusicPlaying());
}

TEST_F(SoundManagerOnMixer, MissingFilesAreNotLoaded) {
    sounds_.Load("Data/Sounds/Absent.wav", "Absent", 0);
    EXPECT_FALSE(sounds_.IsLoaded("Absent"));
    sounds_.Play("Absent");
    EXPECT_EQ(mixer_->GetChannelSound(0), 0);
}

TEST_F(SoundManagerOnMixer, EachFileThatFailsIsLoggedOnceWithItsReason) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    std::ofstream("Garbage.wav") << "hello, not a sound at all";
    {
        std::ifstream whole("Short.wav", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(whole), {});
        std::ofstream("Cut.wav", std::ios::binary) << bytes.substr(0, 20);
    }
    const std::string tooLong = std::string(60, 'x') + ".wav";
    const std::string paths[] = {"Data/Sounds/Absent.wav", "Garbage.wav", "Cut.wav", tooLong};
    for (int round = 0; round < 3; ++round) {
        for (const std::string& path : paths) {
            sounds_.Load(path, "Broken", 0);
            EXPECT_FALSE(sounds_.IsLoaded("Broken")) << path;
        }
        EXPECT_FALSE(sounds_.LoadMusic("Garbage.wav"));
    }
    const std::string log = DebugLogText();
    platform::CloseDebugLog();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string line = "Sound not loaded: " + path + " (";
        const std::size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "logged once";
        EXPECT_GT(log.find('\n', at), at + line.size() + 1) << "with a reason";
    }
}

// Without a sound device the game runs silent and says so once, in its log
// and on stderr, and plays, loads and sets volumes without effect.
TEST(SoundManagerWithoutDevice, SaysOnceInTheLogAndOnStderrThatItRunsSilent) {
    TempWorkdir workdir;
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = before != nullptr ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    testing::internal::CaptureStderr();
    {
        auto backend = std::make_unique<platform::SdlMixerAudioBackend>();
        EXPECT_FALSE(backend->IsAvailable());
        SoundManager sounds;
        sounds.Init(std::move(backend));
        WriteToneWav("Short.wav", 60);
        sounds.Load("Short.wav", "Short", 0);
        sounds.Play("Short");
        sounds.Shutdown();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    if (before != nullptr) {
        ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    const std::string log = DebugLogText();
    platform::CloseDebugLog();

    const std::string line = "Orvane: no sound device could be opened (";
    for (const std::string* where : {&log, &err}) {
        const std::size_t at = where->find(line);
        ASSERT_NE(at, std::string::npos) << *where;
        EXPECT_EQ(where->find(line, at + 1), std::string::npos) << *where;
        EXPECT_NE(where->find("runs on without sound", at), std::string::npos) << *where;
    }
}

// The game's own music and its loud effects all at once, at full volume,
// recorded by SDL's disk audio driver: the sum is far over full scale, and
// what reaches the device never gets there.
TEST(SoundManagerRecorded, MusicUnderEveryChannelAtFullVolumeNeverReachesFullScale) {
    TempWorkdir workdir;
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = before != nullptr ? before : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "Recording.raw", 1);
    {
        auto backend = std::make_unique<platform::SdlMixerAudioBackend>();
        platform::SdlMixerAudioBackend* mixer = backend.get();
        ASSERT_TRUE(mixer->IsAvailable());
        SoundManager sounds;
        sounds.Init(std::move(backend));
        sounds.SetMusicVolume(0);
        sounds.SetEffectsVolume(0);
        ASSERT_TRUE(sounds.LoadMusic("Data/Sounds/GameMusic.wav"));
        const char* loud[8] = {"Bom", "Explosion", "Victory", "Shake", "Failure", "Bell1Low", "Stack", "Goal"};
        for (int channel = 0; channel < 8; ++channel) {
            sounds.Load(std::string("Data/Sounds/") + loud[channel] + ".wav", loud[channel], channel);
            ASSERT_TRUE(sounds.IsLoaded(loud[channel])) << loud[channel];
        }
        sounds.PlayMusic();
        for (const char* name : loud) {
            sounds.Play(name);
        }
        const double start = mixer->GetMixedMilliseconds();
        for (int i = 0; i < 6000 && mixer->GetMixedMilliseconds() - start < 1500; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        sounds.Shutdown();
    }
    if (before != nullptr) {
        ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    ::unsetenv("SDL_DISKAUDIOFILE");

    // The recording is the device's stream: 32-bit floats, full scale 1.
    std::ifstream in("Recording.raw", std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    ASSERT_GT(samples.size(), 44100u * 2u);
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.9f) << "the sum was loud";
    EXPECT_LT(peak, 1.0f);
}

}  // namespace
