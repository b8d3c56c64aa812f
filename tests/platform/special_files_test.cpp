/*
 * Puts FIFOs, folders and links to devices where pictures and sounds are expected, and checks that
 * they are refused without blocking and logged once per path. RegularFile is tested first on its
 * own, then the picture readers with the renderer, then the audio mixer. The tests share one table
 * of special files, whose reasons are the words expected both from RegularFile and in the log. The
 * picture and sound tests end with a real file, which shows that earlier refusals do not stop the
 * same readers from working.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/renderer.h"
#include "platform/debug_log.h"
#include "platform/null_render_backend.h"
#include "platform/png_image.h"
#include "platform/regular_file.h"
#include "platform/render_backend.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "tests/support/debug_log_text.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"
#include "tests/support/test_sounds.h"

namespace fs = std::filesystem;

namespace {

// What can stand where the game expects a picture or a sound. Each would
// stall a plain open or read: a FIFO without a writer blocks the open for
// good, /dev/zero never ends, a folder reads as an error at best.
struct SpecialFile {
    // Also the base of the file names: used as it stands in the first test, and with .png,
    // Sound.wav or Music.wav added in the others.
    const char* kind;
    const char* reason;  // the words the log gives for it
    // Creates the special file at the path. It returns nothing because ASSERT_EQ may only be used
    // in a void function; a failure there leaves this function but not the test that called it.
    void (*make)(const std::string& path);
};

// The last two are symbolic links, yet the reason expected names a character device. The check
// therefore has to look at what a link leads to and not at the link itself.
const SpecialFile kSpecialFiles[] = {
    {"fifo", "not a regular file but a FIFO",
     [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"folder", "not a regular file but a folder", [](const std::string& path) { fs::create_directory(path); }},
    {"zero", "not a regular file but a character device",
     [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    {"null", "not a regular file but a character device",
     [](const std::string& path) { fs::create_symlink("/dev/null", path); }},
};

class SpecialFilesTest : public ::testing::Test {
protected:
    // The folder is a member of the fixture, so it exists before the log is opened here and is
    // removed only after TearDown has closed the log.
    void SetUp() override { ASSERT_TRUE(platform::OpenDebugLog("Debug.txt")); }
    void TearDown() override { platform::CloseDebugLog(); }

    TempWorkdir workdir_{TempWorkdir::DataLink::None};
};

TEST_F(SpecialFilesTest, OnlyARegularFileIsOpened) {
    WriteSolidPng("Plain.png", 4, 4, 0x102030FF);
    // The plain file sets the standard for the rest: open, a usable descriptor and no reason.
    const platform::RegularFile plain = platform::RegularFile::Open("Plain.png");
    EXPECT_TRUE(plain.IsOpen());
    EXPECT_GE(plain.Fd(), 0);
    EXPECT_EQ(plain.Reason(), "");

    const platform::RegularFile missing = platform::RegularFile::Open("Missing.png");
    // A missing file has a status of its own, apart from NotRegular, and its reason carries the
    // system's words.
    EXPECT_EQ(missing.GetStatus(), platform::RegularFile::Status::Missing);
    EXPECT_NE(missing.Reason().find("No such file"), std::string::npos) << missing.Reason();

    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.kind);
        special.make(special.kind);
        const platform::RegularFile file = platform::RegularFile::Open(special.kind);
        EXPECT_EQ(file.GetStatus(), platform::RegularFile::Status::NotRegular);
        EXPECT_EQ(file.Fd(), -1);
        EXPECT_EQ(file.Reason(), special.reason);
    }
}

// Asked for twice, as the game asks for a picture once for its size and
// again for its pixels: refused at once each time and named once.
TEST_F(SpecialFilesTest, PicturesInPlaceOfASpecialFileAreRefusedAndNamedOnce) {
    Renderer renderer;
    ASSERT_EQ(renderer.Init(std::make_unique<platform::NullRenderBackend>()), 0);
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.kind);
        const std::string path = std::string(special.kind) + ".png";
        special.make(path);
        // Three readers asked in two rounds make six refusals for each path, and the log must
        // still name it once.
        for (int round = 0; round < 2; ++round) {
            int width = -1;
            int height = -1;
            EXPECT_FALSE(platform::ReadImageSize(path, width, height));
            EXPECT_EQ(width, -1);
            platform::RgbaImage image;
            EXPECT_FALSE(platform::LoadPngImage(path, image));
            EXPECT_TRUE(image.pixels.empty());
            EXPECT_EQ(renderer.CreatePicture(path), 0);
        }
    }
    const std::string log = DebugLogText();
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.kind);
        // Includes the closing bracket, so the reason must match to its end, as in "Image not
        // loaded: fifo.png (not a regular file but a FIFO)".
        const std::string line = "Image not loaded: " + std::string(special.kind) + ".png (" + special.reason + ")";
        EXPECT_EQ(CountOccurrences(log, line), 1u) << log;
    }
    // The same readers take a real picture.
    const std::string real = WriteSolidPng("Real.png", 3, 2, 0x102030FF);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(platform::ReadImageSize(real, width, height));
    platform::RgbaImage image;
    EXPECT_TRUE(platform::LoadPngImage(real, image));
    EXPECT_EQ(image.width, 3);
    EXPECT_NE(renderer.CreatePicture(real), 0);
}

TEST_F(SpecialFilesTest, SoundsAndMusicInPlaceOfASpecialFileAreRefusedAndNamedOnce) {
    platform::SdlMixerAudioBackend mixer;
    // Needs an audio device that opens. SDL's dummy driver provides one on machines without sound
    // hardware, and without any the test stops here.
    ASSERT_TRUE(mixer.IsAvailable()) << "SDL_AUDIODRIVER=dummy expected";
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.kind);
        // Sound and music get separate files because each path is expected in the log once. With a
        // shared name the two refusals could not be told apart.
        const std::string sound = std::string(special.kind) + "Sound.wav";
        const std::string music = std::string(special.kind) + "Music.wav";
        special.make(sound);
        special.make(music);
        for (int round = 0; round < 2; ++round) {
            // Refusal looks different in the two calls: LoadSound gives 0 in place of an id,
            // LoadMusic gives false.
            EXPECT_EQ(mixer.LoadSound(sound), 0);
            EXPECT_FALSE(mixer.LoadMusic(music));
        }
    }
    const std::string log = DebugLogText();
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.kind);
        for (const char* use : {"Sound", "Music"}) {
            const std::string line =
                "Sound not loaded: " + std::string(special.kind) + use + ".wav (" + special.reason + ")";
            EXPECT_EQ(CountOccurrences(log, line), 1u) << log;
        }
    }
    // The same mixer takes a real sound and a real music.
    const std::string tone = WriteToneWav("Tone.wav", 50);
    const int id = mixer.LoadSound(tone);
    EXPECT_NE(id, 0);
    mixer.FreeSound(id);
    // Music has no id, unlike a sound: the calls that play, stop and free it act on the one piece
    // loaded last. It is stopped before it is freed.
    EXPECT_TRUE(mixer.LoadMusic(tone));
    mixer.PlayMusic();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.StopMusic();
    mixer.FreeMusic();
}

}  // namespace
