/*
 * Runs the five kinds of help page through the same checks: what closes them, whether their
 * demonstrations go on looping, and how they manage without pictures, sounds or even the engine's
 * globals. The pages come from AllHelpKinds, and a LoopWatch follows their states tick by tick.
 * The fixture starts in a work folder without Data, so a test first sets up the Data it needs, if
 * any, and only then makes the engine and the pages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "tests/screens/help_screen_harness.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

namespace fs = std::filesystem;

namespace {

// A Data folder of links to the generated art and sound, so that a test can
// take one picture away and put it back.
class LinkedDataFolder {
public:
    // Sounds is one link to the whole folder, but Images is a real folder with one link per
    // picture. Renaming an entry there touches only the link and leaves the shared art as it was.
    LinkedDataFolder() {
        fs::create_directories("Data/Images");
        fs::create_directory_symlink(DataDir() / "Sounds", "Data/Sounds");
        for (const auto& entry : fs::directory_iterator(DataDir() / "Images")) {
            fs::create_symlink(entry.path(), fs::path("Data/Images") / entry.path().filename());
        }
    }
    // Must be paired with Restore on the same path before the next picture is hidden; renaming a
    // path that does not exist throws.
    void Hide(const std::string& image) { fs::rename(image, image + ".hidden"); }
    void Restore(const std::string& image) { fs::rename(image + ".hidden", image); }
};

class HelpScreensTest : public ::testing::Test {
protected:
    // No Data link is made here, because the tests differ in what Data should be: a link to
    // everything, a folder of links, or nothing.
    TempWorkdir workdir{TempWorkdir::DataLink::None};
};

// Runs until the page script has ended and every demonstration has looped
// twice, or 3,000 ticks.
LoopWatch RunUntilLooping(const HelpKind& kind, HelpScreen& screen) {
    // The watch takes the starting states in its constructor, so it has to be made before the
    // first tick.
    LoopWatch watch(kind, screen);
    // Reaching the limit is not reported as a failure; the caller has to check the returned watch.
    // The watch refers to the kind and the screen, so both must outlive it.
    for (int tick = 0; tick < 3000 && !(watch.PageScriptEnded() && watch.EveryDemoLooped(2)); ++tick) {
        watch.Tick(screen);
    }
    return watch;
}

TEST_F(HelpScreensTest, OneLeftClickAtAnyTimeClosesWithPlayOnceAndNothingElseDoes) {
    fs::create_directory_symlink(DataDir(), "Data");
    HeadlessEngine engine;
    LoadGameSounds(engine.GetSoundManager());
    for (const HelpKind& kind : AllHelpKinds()) {
        // Zero ticks covers a click that arrives before the page has had its first update.
        for (const int ticksBefore : {0, 1, 150, 1200}) {
            SCOPED_TRACE(std::string(kind.name) + " clicked after " + std::to_string(ticksBefore) + " ticks");
            auto screen = kind.make();
            EXPECT_EQ(screen->GetName(), kind.screenName);
            EXPECT_FALSE(screen->IsTimed());
            for (int t = 0; t < ticksBefore; ++t) {
                screen->Update();
            }
            // The sound records belong to the engine, which all the pages share, so the click of
            // the previous round must be cleared before counting.
            engine.GetAudio().ClearRecords();
            screen->OnLButtonDown(0, 500, 400);
            screen->OnLButtonDblClk(0, 500, 400);
            screen->OnRButtonDown(0, 500, 400);
            screen->OnRButtonUp(0, 500, 400);
            screen->OnMouseMove(0, 10, 10);
            for (const unsigned key : {27u, 32u, 37u, 39u, 40u, 13u}) {
                screen->OnKeyDown(key, 1, 0);
                screen->OnKeyUp(key, 1, 0);
            }
            EXPECT_EQ(screen->GetPendingCommand(), "");
            EXPECT_EQ(PlayCount(engine, "Clic.wav"), 0);

            // The release alone closes the page, and it comes far from the earlier press, so
            // neither the press nor the position matters. Taking the command empties it, and a
            // later update must not leave it again.
            screen->OnLButtonUp(0, 1000, 5);
            EXPECT_EQ(PlayCount(engine, "Clic.wav"), 1);
            EXPECT_EQ(screen->TakeCommand(), "Play");
            EXPECT_EQ(screen->TakeCommand(), "");
            screen->Update();
            EXPECT_EQ(screen->TakeCommand(), "");
        }
    }
}

TEST_F(HelpScreensTest, EveryHelpRunsThreeThousandTicksAndKeepsLooping) {
    fs::create_directory_symlink(DataDir(), "Data");
    HeadlessEngine engine;
    LoadGameSounds(engine.GetSoundManager());
    for (const HelpKind& kind : AllHelpKinds()) {
        SCOPED_TRACE(kind.name);
        // Taken before the page exists; the inner block then destroys the page, so the count can
        // be compared once its sprites are released.
        const int spritesBefore = engine.GetRenderer().GetSpriteCount();
        {
            auto screen = kind.make();
            EXPECT_TRUE(engine.GetSoundManager().IsLoaded("Shake"));
            LoopWatch watch(kind, *screen);
            int spritesAfterIntro = 0;
            for (int tick = 1; tick <= 3000; ++tick) {
                watch.Tick(*screen);
                // By now the opening is over. Clearing the recent counts makes the later check
                // cover only the last 2,000 ticks, and the sprite count becomes the level that
                // must still hold at tick 3,000.
                if (tick == 1000) {
                    watch.ForgetRecentLoops();
                    spritesAfterIntro = engine.GetRenderer().GetSpriteCount();
                }
            }
            EXPECT_TRUE(watch.PageScriptEnded()) << watch.Describe();
            EXPECT_TRUE(watch.EveryDemoLooped(3)) << watch.Describe();
            // Still looping at the end, not stuck after a few rounds.
            EXPECT_TRUE(watch.EveryDemoLooped(2, true)) << watch.Describe();
            EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), spritesAfterIntro);
            EXPECT_EQ(screen->GetPendingCommand(), "");
        }
        // Every picture it made goes with it, and so does its sound.
        EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), spritesBefore);
        EXPECT_FALSE(engine.GetSoundManager().IsLoaded("Shake"));
    }
}

TEST_F(HelpScreensTest, EachMissingPictureIsLoggedAndTheScriptsStillLoop) {
    LinkedDataFolder data;
    HeadlessEngine engine;
    LoadGameSounds(engine.GetSoundManager());
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    for (const HelpKind& kind : AllHelpKinds()) {
        // The picture is hidden before the page is made and restored after the page is gone, so
        // just one picture is missing in each round.
        for (const std::string& image : kind.images) {
            SCOPED_TRACE(std::string(kind.name) + " without " + image);
            data.Hide(image);
            {
                auto screen = kind.make();
                const LoopWatch watch = RunUntilLooping(kind, *screen);
                EXPECT_TRUE(watch.PageScriptEnded()) << watch.Describe();
                EXPECT_TRUE(watch.EveryDemoLooped(2)) << watch.Describe();
                screen->OnLButtonUp(0, 1, 1);
                EXPECT_EQ(screen->TakeCommand(), "Play");
            }
            data.Restore(image);
        }
    }
    // The log is closed before it is read back, so that what was written is in the file.
    platform::CloseDebugLog();
    std::ifstream log("Debug.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Help picture missing: Data/Images/FondHelp.png"), std::string::npos);
    EXPECT_NE(text.str().find("Help picture missing: Data/Images/TC_Barre.png"), std::string::npos);
}

// Empty groups stand at (0, 0), so their moves are longer and the
// demonstrations slower, but every one still comes round.
TEST_F(HelpScreensTest, WithoutAnyPictureOrSoundFileTheScriptsStillLoop) {
    HeadlessEngine engine;
    for (const HelpKind& kind : AllHelpKinds()) {
        SCOPED_TRACE(kind.name);
        auto screen = kind.make();
        const LoopWatch watch = RunUntilLooping(kind, *screen);
        EXPECT_TRUE(watch.PageScriptEnded()) << watch.Describe();
        // One loop is enough here: the slower demonstrations may reach the 3,000 tick limit of
        // RunUntilLooping before their second.
        EXPECT_TRUE(watch.EveryDemoLooped(1)) << watch.Describe();
    }
}

TEST_F(HelpScreensTest, WithoutRendererOrSoundManagerTheScriptsStillLoopAndAClickCloses) {
    fs::create_directory_symlink(DataDir(), "Data");
    // The globals are saved and put back after the loop, so that later tests find what was there
    // before. The pages are made, run and destroyed while both are null.
    Renderer* const renderer = g_Renderer;
    SoundManager* const sounds = g_SoundManager;
    g_Renderer = nullptr;
    g_SoundManager = nullptr;
    for (const HelpKind& kind : AllHelpKinds()) {
        SCOPED_TRACE(kind.name);
        auto screen = kind.make();
        const LoopWatch watch = RunUntilLooping(kind, *screen);
        EXPECT_TRUE(watch.PageScriptEnded()) << watch.Describe();
        EXPECT_TRUE(watch.EveryDemoLooped(1)) << watch.Describe();
        screen->OnLButtonUp(0, 1, 1);
        EXPECT_EQ(screen->TakeCommand(), "Play");
    }
    g_Renderer = renderer;
    g_SoundManager = sounds;
}

}  // namespace
