#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/sound_manager.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_sounds.h"

namespace {

// The sound manager over SDL_mixer on SDL's dummy audio driver, which plays
// in real time into nothing.
class SoundManagerOnMixer : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<platform::SdlMixerAudioBackend>();
        mixer_ = backend.get();
        // SDL's dummy driver always opens, so a mixer that does not is a fault.
        ASSERT_TRUE(mixer_->IsAvailable()) << "SDL_AUDIODRIVER=dummy expected";
        sounds_.Init(std::move(backend));
        WriteToneWav("Long.wav", 3000);
        WriteToneWav("Other.wav", 3000);
        WriteToneWav("Short.wav", 60);
    }
    void TearDown() override { sounds_.Shutdown(); }

    TempWorkdir workdir_;
    SoundManager sounds_;
    platform::SdlMixerAudioBackend* mixer_ = nullptr;
};

TEST_F(SoundManagerOnMixer, ASoundReplacesTheOnePlayingOnItsChannel) {
    sounds_.Load("Long.wav", "Pop1", 0);
    sounds_.Load("Other.wav", "Pop2", 0);
    sounds_.Load("Other.wav", "Clic", 3);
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
    sounds_.Load("Short.wav", "Ting", 2);
    sounds_.Load("Short.wav", "Ting", 2);
    sounds_.Unload("Ting");
    sounds_.Play("Ting");
    EXPECT_NE(mixer_->GetChannelSound(2), 0);
    sounds_.Unload("Ting");
    EXPECT_FALSE(sounds_.IsLoaded("Ting"));
}

TEST_F(SoundManagerOnMixer, AnUnloadedSoundFinishesBeforeItIsFreed) {
    sounds_.Load("Short.wav", "Bom", 1);
    sounds_.Play("Bom");
    const int bom = mixer_->GetChannelSound(1);
    ASSERT_NE(bom, 0);
    sounds_.Unload("Bom");
    EXPECT_EQ(mixer_->GetChannelSound(1), bom);  // not cut
    EXPECT_TRUE(mixer_->IsSoundHeld(bom));
    for (int i = 0; i < 100 && mixer_->GetChannelSound(1) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    for (const Case c : {Case{0, 128}, Case{-500, 72}, Case{-875, 47}, Case{-2000, 13}, Case{-4400, 1},
                         Case{-6050, 0}}) {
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
    sounds_.PlayMusic();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // longer than the piece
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

}  // namespace
