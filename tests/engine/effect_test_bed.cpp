/*
 * Builds images, sprites, groups and sounds for tests on a headless engine, then runs an effect
 * tick by tick and records what the group shows. RunEffect returns a list of states, which EndTick
 * and SoundTicks search without touching the engine again. Played sounds are matched to ticks
 * through a cursor into the audio backend's records, so reading them also uses them up.
 */
#include "tests/engine/effect_test_bed.h"

#include <filesystem>

#include "platform/recording_audio_backend.h"
#include "tests/support/test_images.h"
#include "tests/support/test_sounds.h"

EffectTestBed::EffectTestBed() {
    // Members are built before this body runs, so these relative paths are created inside the
    // temporary directory, ahead of the first write into them.
    std::filesystem::create_directories("Data/Images");
    std::filesystem::create_directories("Data/Sounds");
}

std::string EffectTestBed::ImagePath(int width, int height) {
    const std::string path = "Data/Images/Plain" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    // The size is part of the name, so sprites of equal size share one file.
    if (!std::filesystem::exists(path)) {
        WriteSolidPng(path, width, height, 0xFFFFFFFFu);
    }
    return path;
}

SpriteHandle EffectTestBed::MakeSprite(int width, int height, int x, int y) {
    const SpriteHandle sprite = GetRenderer().CreatePicture(ImagePath(width, height));
    SpriteRecord& record = Record(sprite);
    record.x = x;
    record.y = y;
    return sprite;
}

std::unique_ptr<SpriteGroup> EffectTestBed::MakeGroup(int width, int height, int x, int y) {
    auto group = std::make_unique<SpriteGroup>();
    group->AddLayer(MakeSprite(width, height, x, y));
    return group;
}

void EffectTestBed::LoadSound(const std::string& name, int channel) {
    const std::string path = "Data/Sounds/" + name + ".wav";
    WriteToneWav(path, 20);
    engine_.GetSoundManager().Load(path, name, channel);
}

std::vector<std::string> EffectTestBed::TakePlayedSounds() {
    const platform::RecordingAudioBackend& audio = engine_.GetAudio();
    const auto& records = audio.GetRecords();
    std::vector<std::string> names;
    // The cursor also moves past records of other calls; once five have been seen, the next call
    // begins at index 5.
    for (; recordsSeen_ < records.size(); ++recordsSeen_) {
        const auto& record = records[recordsSeen_];
        if (record.call == platform::RecordingAudioBackend::Call::PlaySound) {
            names.push_back(std::filesystem::path(audio.GetSoundPath(record.sound)).stem().string());
        }
    }
    return names;
}

std::vector<TickState> RunEffect(EffectTestBed& bed, SpriteGroup& group, std::unique_ptr<Effect> effect, int ticks) {
    // Drops sounds from before the run. A sound played while the effect starts is still reported,
    // under tick 1.
    bed.TakePlayedSounds();
    group.SetEffect(std::move(effect));
    std::vector<TickState> states;
    for (int tick = 1; tick <= ticks; ++tick) {
        group.TickEffect();
        TickState state;
        state.tick = tick;
        state.position = group.GetPosition();
        state.angle = group.GetAngle();
        state.scale = group.GetScale();
        state.alpha = group.GetAlpha();
        state.running = group.IsEffectRunning();
        state.sounds = bed.TakePlayedSounds();
        states.push_back(state);
    }
    return states;
}

int EndTick(const std::vector<TickState>& states) {
    for (const TickState& state : states) {
        if (!state.running) {
            return state.tick;
        }
    }
    // Ticks count from 1, so 0 cannot be mistaken for an end.
    return 0;
}

std::vector<int> SoundTicks(const std::vector<TickState>& states, const std::string& name) {
    std::vector<int> ticks;
    for (const TickState& state : states) {
        for (const std::string& sound : state.sounds) {
            // Two plays within one tick add that tick twice.
            if (sound == name) {
                ticks.push_back(state.tick);
            }
        }
    }
    return ticks;
}
