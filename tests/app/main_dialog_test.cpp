/*
 * Drives the main dialog's tick, window events, input and shutdown without a real window, and
 * checks the start-up helpers. The MainLoop fixture gives the game a recording menu screen and two
 * noting back ends; all three append to one CallLog, so a test can compare the order of calls and
 * destructions as a single list. Presented frames are counted by the display back end and game
 * ticks by the global g_FrameCounter, which lets a test tell a repaint from an update. The StartUp
 * tests check the missing-folder report and the debug log in a temporary folder, and then the
 * profiler's section table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

// What the main window's parts say as they hear input or go away, in order.
using CallLog = std::vector<std::string>;

// The menu stand-in: it notes every input call it is given, and whether the
// sound manager and renderer are still there when it goes.
class RecordingScreen : public StillScreen {
public:
    explicit RecordingScreen(CallLog& calls) : StillScreen("MasterScreen", false), calls_(calls) {}
    ~RecordingScreen() override {
        // The suffixes depend on which globals are still set at this moment, so a changed
        // take-down order shows up as a different string in the log.
        calls_.push_back(std::string("screen gone") + (g_SoundManager != nullptr ? ", sound there" : "") +
                         (g_Renderer != nullptr ? ", renderer there" : ""));
    }
    void OnLButtonDown(unsigned flags, int x, int y) override { Note("LButtonDown", flags, x, y); }
    void OnLButtonUp(unsigned flags, int x, int y) override { Note("LButtonUp", flags, x, y); }
    void OnLButtonDblClk(unsigned flags, int x, int y) override { Note("LButtonDblClk", flags, x, y); }
    void OnRButtonDown(unsigned flags, int x, int y) override { Note("RButtonDown", flags, x, y); }
    void OnRButtonUp(unsigned flags, int x, int y) override { Note("RButtonUp", flags, x, y); }
    void OnMouseMove(unsigned flags, int x, int y) override { Note("MouseMove", flags, x, y); }
    void OnKeyDown(unsigned key, unsigned repeats, unsigned flags) override { Note("KeyDown", key, repeats, flags); }
    void OnKeyUp(unsigned key, unsigned repeats, unsigned flags) override { Note("KeyUp", key, repeats, flags); }

private:
    // Joins the call's name and its three arguments with blanks: a left press with flags 1 at
    // (100, 200) becomes "LButtonDown 1 100 200". Key calls use the same form with key, repeat
    // count and flags.
    void Note(const char* call, unsigned a, int b, int c) {
        calls_.push_back(std::string(call) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                         std::to_string(c));
    }
    CallLog& calls_;
};

// The back ends, noting when they are closed and what is still there then.
class NotingAudio : public platform::RecordingAudioBackend {
public:
    explicit NotingAudio(CallLog& calls) : calls_(calls) {}
    ~NotingAudio() override {
        calls_.push_back(std::string("audio closed") + (g_SoundManager != nullptr ? ", sound manager there" : "") +
                         (g_Renderer != nullptr ? ", renderer there" : ""));
    }

private:
    CallLog& calls_;
};

class NotingDisplay : public platform::NullRenderBackend {
public:
    explicit NotingDisplay(CallLog& calls) : calls_(calls) {}
    ~NotingDisplay() override {
        calls_.push_back(std::string("display closed") + (g_SoundManager != nullptr ? ", sound manager there" : "") +
                         (g_Renderer != nullptr ? ", renderer there" : ""));
    }

private:
    CallLog& calls_;
};

// The main window's handlers driven without a window: the display is the
// null back end, the audio the recording one.
class MainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // A menu that only stands there, so that the game's clock runs on
        // every tick whatever screens the game has so far.
        ScreenFactories still;
        still.masterScreen = [this](Player*, int, bool) { return std::make_unique<RecordingScreen>(calls_); };
        // The override must be in place before OnInitDialog, because the game that is brought up
        // there takes its menu from these factories.
        OverrideDefaultScreenFactories(still);
        auto display = std::make_unique<NotingDisplay>(calls_);
        // The pointer is kept before ownership moves to the dialog. It is good only until
        // OnDestroy, which destroys the display.
        display_ = display.get();
        dialog_.OnInitDialog(std::move(display), std::make_unique<NotingAudio>(calls_));
        // A sprite, so that a frame is drawn and presented.
        g_Renderer->CreatePicture(WriteSolidPng("Dot.png", 2, 2, 0xFFFFFFFF));
        // The counter is a global that outlives each test, so it is set to 0 here and the tests
        // can expect absolute counts.
        g_FrameCounter = 0;
    }
    // The override's lambda points into this fixture, so it must not stay behind for a later test.
    void TearDown() override { OverrideDefaultScreenFactories(std::nullopt); }

    // Sets only the kind and the time; Mouse and Key add their own fields on top. The time matters
    // to the left presses, where it helps to tell a double click from two single ones.
    static platform::WindowEvent Input(platform::InputEvent::Kind kind, std::uint32_t timeMs) {
        platform::WindowEvent event;
        event.kind = platform::WindowEvent::Kind::Input;
        event.input.kind = kind;
        event.input.timeMs = timeMs;
        return event;
    }
    static platform::WindowEvent Mouse(platform::InputEvent::Kind kind, platform::MouseButton button, int x, int y,
                                       std::uint32_t timeMs) {
        platform::WindowEvent event = Input(kind, timeMs);
        event.input.button = button;
        event.input.x = x;
        event.input.y = y;
        return event;
    }
    static platform::WindowEvent Key(platform::InputEvent::Kind kind, unsigned key, std::uint32_t timeMs) {
        platform::WindowEvent event = Input(kind, timeMs);
        event.input.key = key;
        return event;
    }

    // Declared first, so that it outlives the dialog whose parts write to it.
    CallLog calls_;
    // Members are destroyed in reverse order: the dialog goes before the singletons it was given,
    // and both go before the temporary folder.
    TempWorkdir workdir_;
    EngineSingletons singletons_;
    MainDialog dialog_{singletons_};
    NotingDisplay* display_ = nullptr;
};

TEST_F(MainLoop, ATickUpdatesThenRenders) {
    ASSERT_NE(dialog_.GetGame(), nullptr);
    for (int i = 0; i < 3; ++i) {
        dialog_.OnTimer();
    }
    EXPECT_EQ(g_FrameCounter, 3);
    // Exactly three frames for three ticks also means that start-up itself presents none.
    EXPECT_EQ(display_->GetFrameCount(), 3);
}

TEST_F(MainLoop, ExposeRendersOneFrameWithoutATick) {
    // A repaint must leave the game's clock alone, or uncovering the window would move the game
    // forward.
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

    // The event only marks the restore as pending; the reset itself is tried by the ticks that
    // follow.
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Restored, {}});
    EXPECT_TRUE(dialog_.IsRestorePending());
    dialog_.OnTimer();
    dialog_.OnTimer();
    EXPECT_EQ(display_->GetResetCount(), 2);  // tried on every tick
    EXPECT_EQ(g_FrameCounter, 0);
    display_->SetDeviceLost(false);
    dialog_.OnTimer();  // the reset succeeds
    // The tick that brings the device back is spent on that and does not update the game, so the
    // counter moves only on the next one.
    EXPECT_EQ(g_FrameCounter, 0);
    dialog_.OnTimer();  // and the game runs on from where it stood
    EXPECT_EQ(g_FrameCounter, 1);
    EXPECT_FALSE(dialog_.IsRestorePending());
}

TEST_F(MainLoop, ADeviceResetIsRestoredWithoutWaitingForTheUser) {
    // Unlike minimising, this event sets the pending restore by itself, so no Restored or
    // FocusGained has to follow.
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::DeviceReset, {}});
    EXPECT_FALSE(g_Renderer->IsDeviceOk());
    EXPECT_TRUE(dialog_.IsRestorePending());
    dialog_.OnTimer();
    EXPECT_TRUE(g_Renderer->IsDeviceOk());
    dialog_.OnTimer();
    // Two ticks have passed but only one counts, since the first went into the restore.
    EXPECT_EQ(g_FrameCounter, 1);
}

TEST_F(MainLoop, ALossFoundWhilePresentingRecoversWhenTheFocusReturns) {
    display_->SetDeviceLost(true);
    // This tick still updates the game, because the loss is noticed only when its frame is
    // presented. The second tick is frozen although the display works again, as nothing has asked
    // for a restore yet. The returning focus asks for it, the third tick resets the device, and
    // the fourth brings the counter to 2.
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
    // A restore left pending here would cost the game a tick for nothing.
    dialog_.OnWindowEvent({platform::WindowEvent::Kind::Restored, {}});
    EXPECT_FALSE(dialog_.IsRestorePending());
}

TEST_F(MainLoop, CloseTakesTheGameSoundAndRendererDownInOrder) {
    platform::SetExitHook(
        [this] { calls_.push_back(std::string("exit hook") + (dialog_.GetGame() != nullptr ? ", game there" : "")); });
    // True tells the caller that the window should close. The take-down waits for OnDestroy, as
    // the list below shows: everything is still standing when the exit hook runs there.
    EXPECT_TRUE(dialog_.OnWindowEvent({platform::WindowEvent::Kind::Close, {}}));
    // Drops what start-up and the close event may have logged, so that the list holds only what
    // OnDestroy causes.
    calls_.clear();
    dialog_.OnDestroy();
    // The roster save first, while everything stands; then the game (its
    // screen with it) while sound and renderer still serve it; then the
    // sound, with the renderer still there; the display last.
    const CallLog expected = {
        "exit hook, game there",
        "screen gone, sound there, renderer there",
        "audio closed, renderer there",
        "display closed",
    };
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(dialog_.GetGame(), nullptr);
    EXPECT_EQ(g_SoundManager, nullptr);
    EXPECT_EQ(g_Renderer, nullptr);
    // Every handler is harmless afterwards, and nothing is taken down twice.
    dialog_.OnTimer();
    dialog_.OnPaint();
    dialog_.OnKeyDown(32, 1, 0);
    dialog_.OnDestroy();
    // The list has not grown: the key press reached no screen, and the second OnDestroy neither
    // ran the hook again nor destroyed anything.
    EXPECT_EQ(calls_, expected);
}

TEST_F(MainLoop, TheExitHookRunsOnceWhileTheGameStillExists) {
    int runs = 0;
    bool hadGame = false;
    // The hook refers to two locals of this test, so it may run only while they exist.
    platform::SetExitHook([&] {
        ++runs;
        // All three are checked inside the hook, because after OnDestroy they are gone and could
        // no longer be looked at.
        hadGame = dialog_.GetGame() != nullptr && g_SoundManager != nullptr && g_Renderer != nullptr;
    });
    dialog_.OnDestroy();
    dialog_.OnDestroy();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hadGame);
}

TEST_F(MainLoop, InputEventsBecomeGameCalls) {
    using Kind = platform::InputEvent::Kind;
    using platform::MouseButton;
    // The second left press comes 90 ms after the first (1010 to 1100) and one pixel away in each
    // direction, which is near enough in time and place for a double click. The right press and
    // the keys come seconds later, so they cannot pair with it.
    const platform::WindowEvent events[] = {
        Mouse(Kind::MouseMove, MouseButton::Left, 100, 200, 1000),
        Mouse(Kind::ButtonDown, MouseButton::Left, 100, 200, 1010),
        Mouse(Kind::ButtonUp, MouseButton::Left, 100, 200, 1020),
        Mouse(Kind::ButtonDown, MouseButton::Left, 101, 201, 1100),  // a second press close by: a double click
        Mouse(Kind::ButtonUp, MouseButton::Left, 101, 201, 1110),
        Mouse(Kind::ButtonDown, MouseButton::Right, 300, 400, 5000),
        Mouse(Kind::ButtonUp, MouseButton::Right, 300, 400, 5010),
        Key(Kind::KeyDown, 65, 6000),
        Key(Kind::KeyUp, 65, 6010),
        Key(Kind::KeyDown, 27, 7000),  // Escape's key-down is kept back, its key-up is heard
        Key(Kind::KeyUp, 27, 7010),
    };
    // Forgets anything heard during start-up, so that the comparison covers just these events.
    calls_.clear();
    for (const platform::WindowEvent& event : events) {
        EXPECT_FALSE(dialog_.OnWindowEvent(event));  // no input closes the window
    }
    // Eleven events make ten calls, as Escape's key-down is missing. The double click takes the
    // place of the second LButtonDown instead of following it, and its release is still heard as a
    // plain LButtonUp.
    const CallLog expected = {
        "MouseMove 0 100 200", "LButtonDown 1 100 200", "LButtonUp 0 100 200", "LButtonDblClk 1 101 201",
        "LButtonUp 0 101 201", "RButtonDown 2 300 400", "RButtonUp 0 300 400", "KeyDown 65 1 0",
        "KeyUp 65 1 49152",    "KeyUp 27 1 49152",
    };
    EXPECT_EQ(calls_, expected);
}

TEST(StartUp, MissingDataFoldersAreNamedInOneLine) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    // With no data linked in, both folders are missing at first.
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    const std::string line = ReportMissingDataFolders();
    // The log is closed before it is read back, so that no line is still waiting in a buffer.
    platform::CloseDebugLog();
    // Each folder is named by its full path under the working folder, not only by its relative
    // name.
    EXPECT_NE(line.find((workdir.Path() / "Data/Images").string()), std::string::npos);
    EXPECT_NE(line.find((workdir.Path() / "Data/Sounds").string()), std::string::npos);
    std::ifstream log("Debug.txt");
    std::stringstream text;
    text << log.rdbuf();
    // The file must hold the returned line once and nothing else, so both folders share a single
    // log line.
    EXPECT_EQ(text.str(), line + "\n");
}

TEST(StartUp, OnlyTheMissingOrEmptyFolderIsNamed) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    std::filesystem::create_directories("Data/Images");
    // The file holds plain text and still makes the folder count as filled: the check asks for
    // content but does not decode it. The temporary stream closes at the end of the statement, so
    // the file is complete before the check runs.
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
    // When both folders fail, they are joined by "and" with the images first.
    EXPECT_NE(line.find("Data/Images (empty) and "), std::string::npos);

    std::ofstream("Data/Images/Tile.png") << "a picture";
    std::ofstream("Data/Sounds/Clic.wav") << "a sound";
    // An empty string is the sign that nothing is missing.
    EXPECT_EQ(ReportMissingDataFolders(), "");
}

TEST(StartUp, DebugLogStartsEmptyAtEveryRun) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    {
        // The inner block closes this stream, so the old line is really on disk before the log is
        // opened over it.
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
    // Opening does not create the folder, so it fails. Each call after it must then cope with
    // having no log.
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
    // The order is what counts here: sections are looked up by index, so an entry moved or
    // inserted would shift the names after it.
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
    // Still 11 after two registrations. It is an ASSERT so that the loop below does not run over a
    // table of another length.
    ASSERT_EQ(ProfilerSectionCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(ProfilerSectionName(i), names[i]) << i;
    }
    // Index 11 is one past the last section and gives an empty name; the section added next takes
    // exactly that index.
    EXPECT_EQ(ProfilerSectionName(11), "");
    EXPECT_EQ(ProfilerAddSection("Extra"), 11);
}

}  // namespace
