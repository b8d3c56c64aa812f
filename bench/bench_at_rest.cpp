// The game at rest in its real window: each screen a player sits on, run at
// the game's 50 ticks a second with nobody touching it, its CPU per second
// (every thread of the process, the renderer's included) and frames
// presented per second; beside each, in the same run, a bare SDL program
// drawing two full screens of pixels a frame at 50 Hz, and the same screen
// with every sprite drawn whole. The bare program and the screen take turns,
// round after round, so that a passing load on the machine weighs on both;
// the medians of the rounds are compared. Run it under a display
// (bench/at_rest.sh starts Xvfb).
//
//   bench_at_rest [seconds a measurement [screen [rounds]]]
//                               (default 5 s, every screen, 3 rounds;
//                               a screen: those whose name holds it, "" for all)
//   bench_at_rest --compare     each screen's frames read back from the window, drawn
//                               as in play and with every sprite whole: the pixels
//                               that differ (none when the window shows the picture
//                               one to one)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/raw_sprite_frame.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "flow/game.h"
#include "platform/raw_sdl_sprites.h"
#include "platform/recording_audio_backend.h"
#include "platform/window.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/resting_screens.h"
#include "tests/support/temp_workdir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(20);

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

struct AtRest {
    double cpuPercent = 0;  // of one core
    double framesPerSecond = 0;
    double screensDrawn = 0;  // pixels a frame the back end drew, in screens
};

// Runs `frame` every 20 ms as the game's loop does, taking the window's
// events while it waits, for `seconds` after one second of the same.
AtRest RunAt50Hz(platform::Window& window, double seconds, const std::function<void()>& frame) {
    AtRest measured;
    Clock::time_point due = Clock::now();
    Clock::time_point start;
    double cpuStart = 0;
    int frames = 0;
    const int warmUp = 50;
    const int total = warmUp + static_cast<int>(seconds * 50);
    for (int tick = 0; tick < total; ++tick) {
        if (tick == warmUp) {
            start = Clock::now();
            cpuStart = ProcessCpuSeconds();
            frames = 0;
        }
        frame();
        ++frames;
        due += kTick;
        // A late frame is not made up for: the next one is due a tick on.
        if (Clock::now() > due + kTick) due = Clock::now();
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            platform::WindowEvent event;
            if (left <= 0) break;
            window.WaitEvent(event, static_cast<std::uint32_t>(left));
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    measured.cpuPercent = (ProcessCpuSeconds() - cpuStart) / wall * 100.0;
    measured.framesPerSecond = frames / wall;
    return measured;
}

// The median of each figure over the rounds, each figure taken apart.
AtRest Median(const std::vector<AtRest>& rounds) {
    const auto median = [&rounds](double AtRest::*figure) {
        std::vector<double> values;
        for (const AtRest& round : rounds) values.push_back(round.*figure);
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    AtRest middle;
    middle.cpuPercent = median(&AtRest::cpuPercent);
    middle.framesPerSecond = median(&AtRest::framesPerSecond);
    middle.screensDrawn = median(&AtRest::screensDrawn);
    return middle;
}

// Two whole screens of pixels a frame, blended, straight through SDL.
AtRest MeasureBare(platform::Window& window, double seconds) {
    ImageFolder images;
    platform::RawSdlSprites raw(window, images.Screen(), false);
    if (!raw.IsReady()) return {};
    const std::vector<platform::DrawCommand> screens(2);
    return RunAt50Hz(window, seconds, [&] { raw.DrawFrame(screens); });
}

// The game's renderer on the window and a silent mixer for the life of the
// stage, in a fresh working folder on a fixed sequence.
class WindowStage {
public:
    WindowStage(platform::Window& window, bool skipping, platform::FrameCapture* capture = nullptr)
        : random_(FixedSequence(21)), engine_(window.CreateRenderBackend(capture)) {
        g_FrameCounter = 0;
        ResetColourDigits();
        engine_.GetRenderer().GetBackend()->SetSkipping(skipping);
    }
    Renderer& GetRenderer() { return engine_.GetRenderer(); }

private:
    TempWorkdir workdir_;
    ScopedRandomSource random_;
    HeadlessEngine engine_;
};

// The game brought to the screen, then left alone on it.
AtRest MeasureScreen(platform::Window& window, const RestingScreen& screen, bool skipping, double seconds,
                     bool& entered) {
    WindowStage stage(window, skipping);
    Renderer& renderer = stage.GetRenderer();
    AtRest measured;
    screen.writeRoster();
    Game game;
    entered = screen.enter(game);
    if (entered) {
        double pixels = 0;
        int frames = 0;
        measured = RunAt50Hz(window, seconds, [&] {
            game.Update();
            renderer.Render();
            pixels += renderer.GetBackend()->GetFrameStats().pixels;
            ++frames;
        });
        measured.screensDrawn = pixels / frames / (1024.0 * 768.0);
        entered = screen.isOn(game);
    }
    return measured;
}

// The frames of one screen read back from the window, every tenth.
std::vector<std::vector<std::uint32_t>> Frames(platform::Window& window, const RestingScreen& screen, bool skipping) {
    std::vector<std::vector<std::uint32_t>> frames;
    platform::FrameCapture capture;
    WindowStage stage(window, skipping, &capture);
    screen.writeRoster();
    Game game;
    if (screen.enter(game)) {
        for (int tick = 0; tick < 60; ++tick) {
            game.Update();
            stage.GetRenderer().Render();
            if (tick % 10 == 9) frames.push_back(capture.argb);
        }
    }
    return frames;
}

int Compare(platform::Window& window) {
    int failures = 0;
    for (const RestingScreen& screen : RestingScreens()) {
        const auto shown = Frames(window, screen, true);
        const auto whole = Frames(window, screen, false);
        long differing = 0;
        int most = 0;
        for (std::size_t f = 0; f < std::min(shown.size(), whole.size()); ++f) {
            for (std::size_t i = 0; i < std::min(shown[f].size(), whole[f].size()); ++i) {
                if (shown[f][i] == whole[f][i]) continue;
                ++differing;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int a = static_cast<int>((shown[f][i] >> shift) & 0xFF);
                    const int b = static_cast<int>((whole[f][i] >> shift) & 0xFF);
                    most = std::max(most, std::abs(a - b));
                }
            }
        }
        std::printf("%s: %zu frames, %ld pixels differ, by at most %d\n", screen.name.c_str(), shown.size(), differing,
                    most);
        failures += shown.empty() || shown.size() != whole.size() || differing > 0;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--compare") {
        platform::Window window;
        if (!window.Open("Orvane")) return 1;
        return Compare(window);
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (seconds <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: bench_at_rest [seconds a measurement [screen [rounds]]]\n");
        return 2;
    }
    platform::Window window;
    if (!window.Open("Orvane")) {
        std::fprintf(stderr, "bench_at_rest: no display: %s\n", window.GetError().c_str());
        return 1;
    }
    std::printf(
        "Window: SDL renderer \"%s\"; %.0f s a measurement after 1 s of the same; %d rounds a screen,\n"
        "each the bare program of two full screens a frame at 50 Hz, then the screen; the medians of the\n"
        "rounds. CPU in %% of one core, every thread of the process; frames presented a second.\n\n",
        window.GetRendererName().c_str(), seconds, rounds);
    std::printf(
        "| screen | bare: CPU | frames/s | game: CPU | frames/s | screens drawn | game / bare | each round's "
        "game / bare | every sprite whole: CPU | frames/s | screens drawn |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    int failures = 0;
    const std::string only = argc > 2 ? argv[2] : "";
    for (const RestingScreen& screen : RestingScreens()) {
        if (screen.name.find(only) == std::string::npos) continue;
        std::vector<AtRest> bares;
        std::vector<AtRest> games;
        std::vector<double> ratios;
        bool entered = true;
        for (int round = 0; round < rounds && entered; ++round) {
            bares.push_back(MeasureBare(window, seconds));
            games.push_back(MeasureScreen(window, screen, true, seconds, entered));
            ratios.push_back(bares.back().cpuPercent > 0 ? games.back().cpuPercent / bares.back().cpuPercent : 0.0);
        }
        bool enteredWhole = false;
        const AtRest whole = entered ? MeasureScreen(window, screen, false, seconds, enteredWhole) : AtRest{};
        if (!entered || !enteredWhole) {
            std::printf("| %s | the screen did not open or did not stay |\n", screen.name.c_str());
            ++failures;
            continue;
        }
        const AtRest bare = Median(bares);
        const AtRest game = Median(games);
        std::sort(ratios.begin(), ratios.end());
        std::printf("| %s | %.0f %% | %.1f | %.0f %% | %.1f | %.2f | %.2f | %.2f to %.2f | %.0f %% | %.1f | %.2f |\n",
                    screen.name.c_str(), bare.cpuPercent, bare.framesPerSecond, game.cpuPercent, game.framesPerSecond,
                    game.screensDrawn, bare.cpuPercent > 0 ? game.cpuPercent / bare.cpuPercent : 0.0, ratios.front(),
                    ratios.back(), whole.cpuPercent, whole.framesPerSecond, whole.screensDrawn);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
