/*
 * Checks the sound manager's own rules against a backend that records the calls it receives. The
 * tests load short generated tones by name, play them, then read what the backend saw: which file
 * was opened, which channel got it and whether it is still loaded. A test ends a channel itself
 * with FinishChannel, so nothing here waits for real time. The last tests cover running with no
 * device and shutting down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/sound_manager.h"
#include "platform/recording_audio_backend.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_sounds.h"

namespace {

using Call = platform::RecordingAudioBackend::Call;

class SoundManagerRules : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<platform::RecordingAudioBackend>();
        // Init takes ownership, so the raw pointer is saved before the move and is good for as
        // long as the manager keeps the backend.
        audio_ = backend.get();
        sounds_.Init(std::move(backend));
        WriteToneWav("Ting.wav", 50);
        WriteToneWav("Tong.wav", 50);
        WriteToneWav("Music.wav", 50);
    }

    // Finds the handle given to a file by scanning the recorded loads from the oldest; 0 means no
    // load was recorded. ClearRecords drops that evidence, so handles are looked up before
    // clearing.
    int SoundOf(const std::string& path) const {
        for (const auto& record : audio_->GetRecords()) {
            if (record.call == Call::LoadSound && record.path == path) {
                return record.sound;
            }
        }
        return 0;
    }

    // Members are destroyed in reverse order, so the manager goes before the work directory its
    // files live in.
    TempWorkdir workdir_;
    SoundManager sounds_;
    platform::RecordingAudioBackend* audio_ = nullptr;
};

TEST_F(SoundManagerRules, FirstLoaderWinsFileAndChannel) {
    sounds_.Load("Ting.wav", "Ting", 2);
    sounds_.Load("Tong.wav", "Ting", 4);
    sounds_.Play("Ting");
    const int ting = SoundOf("Ting.wav");
    EXPECT_EQ(audio_->GetChannelSound(2), ting);
    EXPECT_EQ(audio_->GetChannelSound(4), 0);
    EXPECT_EQ(SoundOf("Tong.wav"), 0);  // never even opened
    EXPECT_EQ(audio_->GetLoadedSoundCount(), 1);
}

TEST_F(SoundManagerRules, NameStaysUntilItsLastOwnerUnloadsIt) {
    sounds_.Load("Ting.wav", "Ting", 2);  // the main menu
    sounds_.Load("Ting.wav", "Ting", 2);  // the player choice
    sounds_.Unload("Ting");               // the player choice closes
    ASSERT_TRUE(sounds_.IsLoaded("Ting"));
    sounds_.Play("Ting");
    EXPECT_EQ(audio_->GetChannelSound(2), SoundOf("Ting.wav"));

    // With the channel still busy, the last unload would leave the sound loaded and the count
    // below would not be 0.
    audio_->FinishChannel(2);
    sounds_.Unload("Ting");
    EXPECT_FALSE(sounds_.IsLoaded("Ting"));
    EXPECT_EQ(audio_->GetLoadedSoundCount(), 0);
    sounds_.Unload("Ting");  // one unload too many does nothing
    // Loading again after the surplus unload shows that it left no negative owner count behind.
    sounds_.Load("Ting.wav", "Ting", 3);
    EXPECT_TRUE(sounds_.IsLoaded("Ting"));
}

TEST_F(SoundManagerRules, UnloadingAPlayingSoundLetsItFinish) {
    sounds_.Load("Ting.wav", "Ting", 1);
    sounds_.Play("Ting");
    const int ting = SoundOf("Ting.wav");
    // The name goes at once, but the backend keeps the sound until its channel finishes.
    sounds_.Unload("Ting");
    EXPECT_FALSE(sounds_.IsLoaded("Ting"));
    EXPECT_EQ(audio_->GetChannelSound(1), ting);  // still sounding
    EXPECT_TRUE(audio_->IsSoundLoaded(ting));
    audio_->FinishChannel(1);
    EXPECT_FALSE(audio_->IsSoundLoaded(ting));
}

TEST_F(SoundManagerRules, ChannelsOutsideZeroToSevenBecomeZero) {
    struct Case {
        int given;
        int played;
    };
    for (const Case c : {Case{0, 0}, Case{7, 7}, Case{8, 0}, Case{9, 0}, Case{-1, 0}, Case{1000, 0}}) {
        SCOPED_TRACE(c.given);
        // Each case needs its own name: the first loader's channel sticks, so a shared name would
        // play on channel 0 every time.
        const std::string name = "Sound" + std::to_string(c.given);
        sounds_.Load("Ting.wav", name, c.given);
        // Drops the load record, leaving the play as record 0.
        audio_->ClearRecords();
        sounds_.Play(name);
        ASSERT_EQ(audio_->GetRecords().size(), 1u);
        EXPECT_EQ(audio_->GetRecords()[0].channel, c.played);
    }
}

TEST_F(SoundManagerRules, PlayingReplacesWhatItsChannelPlays) {
    sounds_.Load("Ting.wav", "Pop1", 0);
    sounds_.Load("Tong.wav", "Pop2", 0);
    sounds_.Load("Tong.wav", "Clic", 5);
    const int pop1 = SoundOf("Ting.wav");
    sounds_.Play("Pop1");
    sounds_.Play("Clic");
    EXPECT_EQ(audio_->GetChannelSound(0), pop1);
    sounds_.Play("Pop2");
    EXPECT_NE(audio_->GetChannelSound(0), pop1);
    EXPECT_NE(audio_->GetChannelSound(5), 0);  // other channels overlap
    audio_->ClearRecords();
    sounds_.Play("pop1");  // names are case-sensitive
    sounds_.Play("");
    EXPECT_TRUE(audio_->GetRecords().empty());
}

TEST_F(SoundManagerRules, UnreadableOrOverlongPathsAreNotLoaded) {
    sounds_.Load("Data/Sounds/Missing.wav", "Missing", 0);
    EXPECT_FALSE(sounds_.IsLoaded("Missing"));
    WriteToneWav("Late.wav", 20);
    sounds_.Load("Late.wav", "Missing", 0);  // a later load tries again
    EXPECT_TRUE(sounds_.IsLoaded("Missing"));

    // 55 + 4 = 59 characters is the longest path accepted and 60 is refused; both files are
    // written, so length alone decides.
    const std::string path59 = std::string(55, 'a') + ".wav";
    const std::string path60 = std::string(56, 'a') + ".wav";
    WriteToneWav(path59, 20);
    WriteToneWav(path60, 20);
    sounds_.Load(path59, "Short", 0);
    sounds_.Load(path60, "Long", 0);
    EXPECT_TRUE(sounds_.IsLoaded("Short"));
    EXPECT_FALSE(sounds_.IsLoaded("Long"));
    EXPECT_FALSE(sounds_.LoadMusic(path60));
}

TEST_F(SoundManagerRules, MusicNameFollowsTheLoadedMusic) {
    EXPECT_TRUE(sounds_.LoadMusic("Music.wav"));
    EXPECT_EQ(sounds_.GetMusicName(), "Music.wav");
    sounds_.PlayMusic();
    EXPECT_TRUE(audio_->IsMusicPlaying());

    // A failed load leaves no stale name behind.
    EXPECT_FALSE(sounds_.LoadMusic("Data/Sounds/Nothing.wav"));
    EXPECT_EQ(sounds_.GetMusicName(), "");
    EXPECT_FALSE(audio_->IsMusicLoaded());

    sounds_.LoadMusic("Music.wav");
    sounds_.UnloadMusic();
    EXPECT_EQ(sounds_.GetMusicName(), "");
    // With no music loaded, neither PlayMusic nor StopMusic reaches the backend.
    audio_->ClearRecords();
    sounds_.PlayMusic();
    sounds_.StopMusic();
    EXPECT_TRUE(audio_->GetRecords().empty());
}

// Volumes are hundredths of a decibel and the gain is 10^(volume / 2000): -500 gives about 0.562,
// -2000 gives 0.1 and -6050 about 0.00094.
TEST_F(SoundManagerRules, VolumesStartAtTheirDefaultsAndMapToGains) {
    EXPECT_EQ(sounds_.GetMusicVolume(), 0);
    EXPECT_EQ(sounds_.GetEffectsVolume(), -500);
    EXPECT_FLOAT_EQ(audio_->GetMusicGain(), 1.0f);
    EXPECT_NEAR(audio_->GetEffectsGain(), std::pow(10.0, -0.25), 1e-6);
    sounds_.SetEffectsVolume(-6050);
    EXPECT_EQ(sounds_.GetEffectsVolume(), -6050);
    EXPECT_NEAR(audio_->GetEffectsGain(), std::pow(10.0, -3.025), 1e-7);
    sounds_.SetMusicVolume(-2000);
    EXPECT_NEAR(audio_->GetMusicGain(), 0.1, 1e-6);
}

// Covers both silent cases, no backend at all and one constructed with false. Loads fail in both,
// yet the volumes can still be set and read back.
TEST(SoundManagerSilent, EveryCallIsHarmlessWithoutADevice) {
    TempWorkdir workdir;
    WriteToneWav("Ting.wav", 20);
    for (bool withBackend : {false, true}) {
        SCOPED_TRACE(withBackend);
        SoundManager sounds;
        if (withBackend) {
            sounds.Init(std::make_unique<platform::RecordingAudioBackend>(false));
        } else {
            sounds.Init(nullptr);
        }
        sounds.Load("Ting.wav", "Ting", 0);
        sounds.Play("Ting");
        sounds.Unload("Ting");
        EXPECT_FALSE(sounds.IsLoaded("Ting"));
        EXPECT_FALSE(sounds.LoadMusic("Ting.wav"));
        sounds.PlayMusic();
        sounds.SetMusicVolume(-900);
        EXPECT_EQ(sounds.GetMusicVolume(), -900);  // both levels are kept without a device
        sounds.SetEffectsVolume(-900);
        EXPECT_EQ(sounds.GetEffectsVolume(), -900);
        sounds.Shutdown();
    }
}

TEST_F(SoundManagerRules, ShutdownReleasesEverything) {
    sounds_.Load("Ting.wav", "Ting", 0);
    sounds_.LoadMusic("Music.wav");
    sounds_.Shutdown();
    EXPECT_FALSE(sounds_.IsLoaded("Ting"));
    EXPECT_EQ(sounds_.GetMusicName(), "");
    // audio_ pointed at the backend the manager has just let go, so nothing after Shutdown may
    // read it; the last Play has to return quietly with no backend.
    EXPECT_EQ(sounds_.GetBackend(), nullptr);
    sounds_.Play("Ting");
}

}  // namespace
