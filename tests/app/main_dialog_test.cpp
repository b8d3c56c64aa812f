#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/data_folder_check.h"
#include "app/engine_singletons.h"
#include "app/game_app.h"
#include "app/main_dialog.h"
#include "engine/frame_counter.h"
#include "engine/profiler.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/sound_manager.h"
#include "flow/game.h"
#include "flow/screen_factories.h"
#include "platform/debug_log.h"
#include "platform/null_render_backend.h"
#include "platform/recording_audio_backend.h"
#include "platform/window.h"
#include "tests/support/still_screen.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

// The main window's handlers driven without a window: the display is the
// null back end, the audio the recording one.
class MainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // A menu that only stands there, so that the game's clock runs on
        // every tick whatever screens the game has so far.
        ScreenFactories still;
        still.masterScreen = [](Player*, int, bool) { return std::make_unique<StillScreen>("MasterScreen", false); };
        OverrideDefaultScreenFactories(still);
        auto display = std::make_unique<platform::NullRenderBackend>();
        display_ = display.get();
        dialog_.OnInitDialog(std::move(display), std::make_unique<platform::RecordingAudioBackend>());
        // A sprite, so that a frame is drawn and presented.
        g_Renderer->CreatePicture(WriteSolidPng("Dot.png", 2, 2, 0xFFFFFFFF));
        g_FrameCounter = 0;
    }
    void TearDown() override { OverrideDefaultScreenFactories(std::nullopt); }

    TempWorkdir workdir_;
    EngineSingletons singletons_;
    MainDialog dialog_{singletons_};
    platform::NullRenderBackend* display_ = nullptr;
};

TEST_F(MainLoop, ATickUpdatesThenRenders) {
    ASSERT_NE(dialog_.GetGame(), nullptr);
    for (int i = 0; i < 3; ++i) {
        dialog_.OnTimer();
    }
    EXPECT_EQ(g_FrameCounter, 3);
    EXPECT_EQ(display_->GetFrameCount(), 3);
}

TEST_F(MainLoop, ExposeRendersOneFrameWithoutATick) {
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Expose, {}});
    EXPECT_EQ(display_->GetFrameCount(), 1);
    EXPECT_EQ(g_FrameCounter, 0);
}

TEST_F(MainLoop, MinimisedGameStaysFrozenUntilTheWindowIsBack) {
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Minimised, {}});
    display_->SetDeviceLost(true);  // the display cannot be reset while away
    for (int i = 0; i < 10; ++i) {
        dialog_.OnTimer();
    }
    EXPECT_EQ(g_FrameCounter, 0);
    EXPECT_EQ(display_->GetResetCount(), 0);  // no restore without a restore command

    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Restored, {}});
    EXPECT_TRUE(dialog_.IsRestorePending());
    dialog_.OnTimer();
    dialog_.OnTimer();
    EXPECT_EQ(display_->GetResetCount(), 2);  // tried on every tick
    EXPECT_EQ(g_FrameCounter, 0);
    display_->SetDeviceLost(false);
    dialog_.OnTimer();  // the reset succeeds
    EXPECT_EQ(g_FrameCounter, 0);
    dialog_.OnTimer();  // and the game runs on from where it stood
    EXPECT_EQ(g_FrameCounter, 1);
    EXPECT_FALSE(dialog_.IsRestorePending());
}

TEST_F(MainLoop, ADeviceResetIsRestoredWithoutWaitingForTheUser) {
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::DeviceReset, {}});
    EXPECT_FALSE(g_Renderer->IsDeviceOk());
    EXPECT_TRUE(dialog_.IsRestorePending());
    dialog_.OnTimer();
    EXPECT_TRUE(g_Renderer->IsDeviceOk());
    dialog_.OnTimer();
    EXPECT_EQ(g_FrameCounter, 1);
}

TEST_F(MainLoop, ALossFoundWhilePresentingRecoversWhenTheFocusReturns) {
    display_->SetDeviceLost(true);
    dialog_.OnTimer();
    EXPECT_FALSE(g_Renderer->IsDeviceOk());
    display_->SetDeviceLost(false);
    dialog_.OnTimer();
    EXPECT_EQ(g_FrameCounter, 1);  // frozen
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::FocusGained, {}});
    dialog_.OnTimer();
    dialog_.OnTimer();
    EXPECT_EQ(g_FrameCounter, 2);
}

TEST_F(MainLoop, RestoreWhileTheDeviceIsFineChangesNothing) {
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Restored, {}});
    EXPECT_FALSE(dialog_.IsRestorePending());
}

TEST_F(MainLoop, CloseTakesTheGameSoundAndRendererDownInOrder) {
    EXPECT_TRUE(dialog_.OnWindowEvent({platform::WindowEvent::Kind::Close, {}}));
    dialog_.OnDestroy();
    EXPECT_EQ(dialog_.GetGame(), nullptr);
    EXPECT_EQ(g_SoundManager, nullptr);
    EXPECT_EQ(g_Renderer, nullptr);
    // Every handler is harmless afterwards.
    dialog_.OnTimer();
    dialog_.OnPaint();
    dialog_.OnKeyDown(32, 1, 0);
    dialog_.OnDestroy();
}

TEST_F(MainLoop, TheExitHookRunsOnceWhileTheGameStillExists) {
    int runs = 0;
    bool hadGame = false;
    platform::SetExitHook([&] {
        ++runs;
        hadGame = dialog_.GetGame() != nullptr && g_SoundManager != nullptr && g_Renderer != nullptr;
    });
    dialog_.OnDestroy();
    dialog_.OnDestroy();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hadGame);
}

TEST_F(MainLoop, InputEventsBecomeGameCalls) {
    platform::WindowEvent key;
    key.kind = platform::WindowEvent::Kind::Input;
    key.input.kind = platform::InputEvent::Kind::KeyUp;
    key.input.key = 27;
    EXPECT_FALSE(dialog_.OnWindowEvent(key));  // Escape never closes the window
    key.input.kind = platform::InputEvent::Kind::KeyDown;
    EXPECT_FALSE(dialog_.OnWindowEvent(key));
}

TEST(StartUp, MissingDataFoldersAreNamedInOneLine) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    const std::string line = ReportMissingDataFolders();
    platform::CloseDebugLog();
    EXPECT_NE(line.find((workdir.Path() / "Data/Images").string()), std::string::npos);
    EXPECT_NE(line.find((workdir.Path() / "Data/Sounds").string()), std::string::npos);
    std::ifstream log("Debug.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str(), line + "\n");
}

TEST(StartUp, OnlyTheMissingOrEmptyFolderIsNamed) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    std::filesystem::create_directories("Data/Images");
    std::ofstream("Data/Images/Tile.png") << "a picture";
    std::string line = ReportMissingDataFolders();
    EXPECT_EQ(line.find("Data/Images"), std::string::npos);
    EXPECT_NE(line.find("Data/Sounds (missing)"), std::string::npos);

    // An empty folder is named as a missing one is.
    std::filesystem::create_directories("Data/Sounds");
    line = ReportMissingDataFolders();
    EXPECT_EQ(line.find("Data/Images"), std::string::npos);
    EXPECT_NE(line.find("Data/Sounds (empty)"), std::string::npos);
    std::filesystem::remove("Data/Images/Tile.png");
    line = ReportMissingDataFolders();
    EXPECT_NE(line.find("Data/Images (empty) and "), std::string::npos);

    std::ofstream("Data/Images/Tile.png") << "a picture";
    std::ofstream("Data/Sounds/Clic.wav") << "a sound";
    EXPECT_EQ(ReportMissingDataFolders(), "");
}

TEST(StartUp, DebugLogStartsEmptyAtEveryRun) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    {
        std::ofstream old("Debug.txt");
        old << "a line of the last run\n";
    }
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLine("this run");
    platform::CloseDebugLog();
    platform::WriteDebugLine("dropped: the log is closed");
    std::ifstream log("Debug.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str(), "this run\n");
}

TEST(StartUp, UnwritableFolderMeansNoLogAndNoCrash) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    EXPECT_FALSE(platform::OpenDebugLog("NoSuchFolder/Debug.txt"));
    EXPECT_FALSE(platform::IsDebugLogOpen());
    platform::WriteDebugLine("dropped");
    platform::FlushDebugLog();
    platform::CloseDebugLog();
}

}  // namespace

namespace {

TEST(StartUp, ProfilerSectionsSitAtTheirIndexes) {
    RegisterProfilerSections();
    RegisterProfilerSections();  // a second start-up does not add to the first
    const char* names[] = {"Update Total",
                           "Render Total",
                           "Update de PuzzleScreen, partie visu et FX",
                           "Update de PuzzleScreen, partie résolution",
                           "Update du Screen vu par le Game",
                           "Constructeur de PuzzleScreen",
                           "ProgressBar",
                           "Update de CSquareGrid + CGrid",
                           "CreatePicture",
                           "GrowAndVanish, ShrinkAndVanish, ClimbAndFade",
                           "DrawBonus +DrawRoundFX"};
    ASSERT_EQ(ProfilerSectionCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(ProfilerSectionName(i), names[i]) << i;
    }
    EXPECT_EQ(ProfilerSectionName(11), "");
    EXPECT_EQ(ProfilerAddSection("Extra"), 11);
}

}  // namespace
