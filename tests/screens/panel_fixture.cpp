/*
 * Sets up and restores what panel tests share beyond the engine: the global colour mapping and the
 * debug log. Sounds are recognised by file path in the recorded mixer calls, and pictures are
 * withheld by rebuilding the Data folder from links.
 */
#include "tests/screens/panel_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/palette.h"
#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "tests/support/debug_log_text.h"

// The old mapping is saved in the initialiser list, before the body overwrites it for the test.
PanelTest::PanelTest() : savedDigits_(g_ColourDigits) {
    for (std::size_t c = 0; c < kColourDigits.size(); ++c) {
        g_ColourDigits[c] = kColourDigits[c];
    }
    platform::OpenDebugLog("Debug.txt");
}

PanelTest::~PanelTest() {
    platform::CloseDebugLog();
    g_ColourDigits = savedDigits_;
}

void PanelTest::LoadSound(const std::string& name, int channel) {
    engine.GetSoundManager().Load("Data/Sounds/" + name + ".wav", name, channel);
}

int PanelTest::Plays(const std::string& name) {
    const auto& audio = engine.GetAudio();
    int count = 0;
    for (const auto& record : audio.GetRecords()) {
        if (record.call == platform::RecordingAudioBackend::Call::PlaySound &&
            audio.GetSoundPath(record.sound) == "Data/Sounds/" + name + ".wav") {
            ++count;
        }
    }
    return count;
}

std::string PanelTest::LogText() {
    return DebugLogText();
}

// Call it at most once per test: afterwards Data is a real, filled folder, which fs::remove
// refuses to delete.
void MissingPictureTest::Remove(std::initializer_list<const char*> pictures) {
    namespace fs = std::filesystem;
    // The linked folder is the build's own: the test works on a copy of links.
    fs::remove(workdir.Path() / "Data");
    fs::create_directories(workdir.Path() / "Data" / "Images");
    fs::create_directory_symlink(DataDir() / "Sounds", workdir.Path() / "Data" / "Sounds");
    for (const auto& entry : fs::directory_iterator(DataDir() / "Images")) {
        fs::create_symlink(entry.path(), workdir.Path() / "Data" / "Images" / entry.path().filename());
    }
    // These entries are links, so the generated pictures themselves remain.
    for (const char* picture : pictures) {
        fs::remove(workdir.Path() / "Data" / "Images" / picture);
    }
}
