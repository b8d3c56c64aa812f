#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/help_screen.h"
#include "tests/support/headless_engine.h"

// What the help screen tests share: the five kinds of help page, the sounds
// the game loads for them, and a run that watches the scripts loop.

struct HelpKind {
    const char* name;
    const char* screenName;  // what GetName says: the timed pages take their untimed page's name
    std::function<std::unique_ptr<HelpScreen>()> make;
    // Its scripts' states, the page script first.
    std::function<std::vector<int>(const HelpScreen&)> states;
    int lastPageState;
    // Every picture its table names.
    std::vector<std::string> images;
};

std::vector<HelpKind> AllHelpKinds();

// The sounds the game and the game screens load while a help page shows:
// "Clic" and "Window" by the hub, "PreBom" and "Bom" by the game screens.
inline void LoadGameSounds(SoundManager& sounds) {
    sounds.Load("Data/Sounds/Clic.wav", "Clic", 3);
    sounds.Load("Data/Sounds/Window.wav", "Window", 5);
    sounds.Load("Data/Sounds/PreBom.wav", "PreBom", 0);
    sounds.Load("Data/Sounds/Bom.wav", "Bom", 0);
}

// How often the sound of that file was played since the records were cleared.
inline int PlayCount(HeadlessEngine& engine, std::string_view file) {
    const auto& audio = engine.GetAudio();
    return static_cast<int>(std::count_if(audio.GetRecords().begin(), audio.GetRecords().end(), [&](const auto& r) {
        return r.call == platform::RecordingAudioBackend::Call::PlaySound &&
               std::filesystem::path(audio.GetSoundPath(r.sound)).filename() == file;
    }));
}

// Follows the scripts tick by tick: when the page script ends, and how often
// each demonstration has come round to its start again.
class LoopWatch {
public:
    LoopWatch(const HelpKind& kind, const HelpScreen& screen) : kind_(kind), screen_(screen) {
        last_ = kind_.states(screen_);
        loops_.assign(last_.size(), 0);
        recentLoops_.assign(last_.size(), 0);
    }

    // One tick of the screen, then a look at its states.
    void Tick(HelpScreen& screen) {
        screen.Update();
        ++ticks_;
        const std::vector<int> now = kind_.states(screen_);
        for (std::size_t i = 1; i < now.size(); ++i) {
            if (now[i] < last_[i] && now[i] != 0) {
                ++loops_[i];
                ++recentLoops_[i];
            }
        }
        last_ = now;
    }
    void ForgetRecentLoops() { std::fill(recentLoops_.begin(), recentLoops_.end(), 0); }

    bool PageScriptEnded() const { return last_[0] == kind_.lastPageState; }
    // Every demonstration has looped at least `times` times (since the last
    // ForgetRecentLoops when `recent`).
    bool EveryDemoLooped(int times, bool recent = false) const {
        const auto& counts = recent ? recentLoops_ : loops_;
        return std::all_of(counts.begin() + 1, counts.end(), [&](int n) { return n >= times; });
    }
    std::string Describe() const {
        std::string text = std::string(kind_.name) + " after " + std::to_string(ticks_) + " ticks: states";
        for (const int s : last_) {
            text += " " + std::to_string(s);
        }
        text += ", loops";
        for (std::size_t i = 1; i < loops_.size(); ++i) {
            text += " " + std::to_string(loops_[i]);
        }
        return text;
    }

private:
    const HelpKind& kind_;
    const HelpScreen& screen_;
    std::vector<int> last_;
    std::vector<int> loops_;
    std::vector<int> recentLoops_;
    int ticks_ = 0;
};
