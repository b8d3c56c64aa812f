#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/frame_counter.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "player/player.h"
#include "tests/support/game_test_stage.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

// A hub on the stand-in screens, in a fresh working directory with the
// build's Data, on the headless renderer and the recording mixer.
class GameTest : public ::testing::Test {
protected:
    GameTest() { g_FrameCounter = 0; }
    ~GameTest() override { game.reset(); }

    // Writes a roster of one player who has won `won` levels of `mode`
    // (score 100 each).
    static void WritePlayer(const std::string& name, PlayerMode mode = PlayerMode::Puzzle, int won = 0) {
        Roster roster;
        roster.push_back(MakePlayer(name, mode, won));
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    static std::unique_ptr<Player> MakePlayer(const std::string& name, PlayerMode mode, int won) {
        auto player = std::make_unique<Player>(name);
        for (int i = 0; i < won; ++i) {
            player->RecordScore(mode, 100);
        }
        return player;
    }

    void Start(bool withGameScreens = true) { game = std::make_unique<Game>(stage.Factories(withGameScreens)); }
    // A hub with one player, a tick run so that the menu is under way, the
    // journal cleared.
    void StartWithPlayer(PlayerMode mode = PlayerMode::Puzzle, int won = 0, bool withGameScreens = true) {
        WritePlayer("Ann", mode, won);
        Start(withGameScreens);
        game->Update();
        stage.Take();
    }
    // From the menu, into a game screen by its Play word.
    void Play(const std::string& word) {
        stage.Get("MasterScreen").SetCommand(word);
        game->Update();
        stage.Take();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            game->Update();
        }
    }

    Player& Current() const { return *game->GetRoster().front(); }
    std::string CurrentName() const {
        return game->GetCurrentScreen() != nullptr ? game->GetCurrentScreen()->GetName() : "";
    }
    platform::RecordingAudioBackend& Audio() { return engine.GetAudio(); }
    int MusicLoads() {
        int count = 0;
        for (const auto& record : Audio().GetRecords()) {
            count += record.call == platform::RecordingAudioBackend::Call::LoadMusic ? 1 : 0;
        }
        return count;
    }
    static std::string FileText(const std::string& path = kRosterFileName) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScopedRandomSource random{FixedSequence(7)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    Stage stage;
    std::unique_ptr<Game> game;
};
