#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/level_builder.h"
#include "board/square_grid.h"
#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "player/player.h"
#include "screens/puzzle_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/puzzle_player.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

// A Puzzle screen on the generated art, the null renderer and the recording
// mixer, with a seeded random generator and a player whose tutorial cards
// have all been seen (unless a test wants them back).
class PuzzleScreenTest : public ::testing::Test {
protected:
    explicit PuzzleScreenTest(TempWorkdir::DataLink link = TempWorkdir::DataLink::Linked)
        : workdir(link), player("ann") {
        g_FrameCounter = 0;
        for (int flag = 0; flag < kTutoFlagCount; ++flag) {
            player.SetTutoFlag(static_cast<TutoFlag>(flag), false);
        }
        // The hub's own sounds.
        engine.GetSoundManager().Load("Data/Sounds/Clic.wav", "Clic", 1);
        engine.GetSoundManager().Load("Data/Sounds/MouseOver.wav", "MouseOver", 3);
        engine.GetSoundManager().Load("Data/Sounds/Window.wav", "Window", 5);
    }
    ~PuzzleScreenTest() override { screen.reset(); }

    void Make(int levelIndex, bool timed = false) {
        screen.reset();
        level = BuildPuzzleLevel(levelIndex, timed);
        screen = std::make_unique<PuzzleScreen>(level.get(), &player, timed);
    }
    // One tick as the hub runs it: the clock, then the screen.
    void Tick() {
        ++g_FrameCounter;
        screen->Update();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    template <typename Done>
    bool TickUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    bool TickUntilPlaying(int limit = 600) {
        return TickUntil([&] { return screen->GetIntroState() == PuzzleScreen::IntroState::Playing; }, limit);
    }
    CSquareGrid* Board() const { return dynamic_cast<CSquareGrid*>(screen->GetBoard()); }
    void Click(Point at) {
        screen->OnMouseMove(0, at.x, at.y);
        screen->OnLButtonUp(0, at.x, at.y);
    }
    // Lets the player play until the screen leaves a word or the limit ends.
    std::string PlayToEnd(int limit) {
        PuzzlePlayer bot;
        for (int i = 0; i < limit; ++i) {
            const std::string word = screen->TakeCommand();
            if (word == "GameWon" || word == "GameLost") return word;
            for (const Point at : bot.NextClicks(Board())) Click(at);
            Tick();
        }
        return {};
    }

    const SpriteRecord& Record(SpriteHandle sprite) { return engine.GetRenderer().GetSprite(sprite); }
    std::string ImageOf(SpriteHandle sprite) {
        return engine.GetRenderer().GetTexturePath(Record(sprite).textureIndex);
    }
    // The paths of the sounds played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> played;
        auto& audio = engine.GetAudio();
        for (const auto& record : audio.GetRecords()) {
            if (record.call == platform::RecordingAudioBackend::Call::PlaySound) {
                played.push_back(audio.GetSoundPath(record.sound));
            }
        }
        audio.ClearRecords();
        return played;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& path) {
        for (const auto& item : list) {
            if (item == path) return true;
        }
        return false;
    }

    ScopedRandomSource random{FixedSequence(11)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    Player player;
    std::unique_ptr<PuzzleLevel> level;
    std::unique_ptr<PuzzleScreen> screen;
};
