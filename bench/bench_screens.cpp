// Every screen of the game measured side by side in one run: the busiest
// tick of each (the largest update plus render over a window of play, each
// tick the median of three seeded runs) on the null back end and in a real
// SDL window, beside the raw SDL yardstick drawing as many sprites from one
// texture as the window drew, and as many as cover the pixels it drew; how many ticks a second the screen runs
// headless; and the process's peak memory. Run it under a display (bench/run_all.sh starts Xvfb); without one only the
// headless figures are printed.
//
//   bench_screens                 the table of screens
//   bench_screens --first-frame   the game's own start-up in the window up to
//                                 its first drawn frame, then the time since
//                                 the process started and the peak memory

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/engine_singletons.h"
#include "app/game_app.h"
#include "app/main_dialog.h"
#include "bench/peak_memory.h"
#include "bench/raw_sprite_frame.h"
#include "bench/screen_scenes.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "platform/null_render_backend.h"
#include "platform/recording_audio_backend.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "platform/window.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct TickCost {
    int tick = -1;
    int sprites = 0;
    // What the back end drew of them (a window's back end skips what cannot
    // show and cuts large pictures into pieces): its draws and their pixels.
    int draws = 0;
    double pixels = 0;
    double updateMs = 0;
    double renderMs = 0;
    double TotalMs() const { return updateMs + renderMs; }
};

// Every tick of one scene's window, in order; empty when the screen did not
// open.
struct SceneTicks {
    bool entered = false;
    // Ticks played, timed or not, until the screen went or the window ended.
    int played = 0;
    std::vector<TickCost> ticks;

    TickCost Busiest() const {
        TickCost busiest;
        for (const TickCost& cost : ticks)
            if (cost.TotalMs() > busiest.TotalMs()) busiest = cost;
        return busiest;
    }
    double TicksPerSecond() const {
        double totalMs = 0;
        for (const TickCost& cost : ticks) totalMs += cost.TotalMs();
        return totalMs > 0 ? static_cast<double>(ticks.size()) * 1000.0 / totalMs : 0;
    }
};

// The calling thread's CPU time: what the game's own work costs, whatever
// else the machine runs at the same moment.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
}

// Which ticks of a scene are drawn and timed: all of them headless; in a
// window, where a frame costs a thousand times more, every 25th tick on the
// way and every tick near the busiest one of the headless run.
struct TickSelection {
    int around = -1;  // -1: every tick
    static constexpr int kNear = 30;
    static constexpr int kEvery = 25;

    bool Timed(int tick) const { return around < 0 || std::abs(tick - around) <= kNear; }
    bool Drawn(int tick) const { return Timed(tick) || tick % kEvery == 0; }
};

// Plays the scene on the back end, timing the selected ticks. The update is
// the thread's CPU time; so is the render headless, while in a window the
// render is wall-clock time, since the drawing may go on in other threads.
SceneTicks MeasureScene(const Scene& scene, std::unique_ptr<platform::RenderBackend> display, TickSelection selection) {
    SceneTicks measured;
    TempWorkdir workdir;
    HeadlessEngine engine(std::move(display));
    ScopedRandomSource random(FixedSequence(scene.seed));
    g_FrameCounter = 0;
    ResetColourDigits();
    scene.writeRoster();
    ScenePlay play = scene.start();
    Game game;
    measured.entered = play.enter(game);
    if (!measured.entered) return measured;
    // The frames of the way in were drawn in play too: the screen's pictures
    // are loaded before the window starts.
    engine.GetRenderer().Render();
    const bool window = selection.around >= 0;
    for (int tick = 0; tick < scene.ticks && play.isOn(game); ++tick) {
        play.act(game, tick);
        const double start = ThreadCpuMilliseconds();
        game.Update();
        const double updated = ThreadCpuMilliseconds();
        // The tick on which the hub closes the screen belongs to the next.
        if (!play.isOn(game)) break;
        measured.played = tick + 1;
        if (!selection.Drawn(tick)) continue;
        const Clock::time_point renderStart = Clock::now();
        engine.GetRenderer().Render();
        const double renderMs =
            window ? MillisecondsBetween(renderStart, Clock::now()) : ThreadCpuMilliseconds() - updated;
        if (selection.Timed(tick)) {
            const platform::FrameStats drawn = engine.GetRenderer().GetBackend()->GetFrameStats();
            measured.ticks.push_back(
                {tick, engine.GetRenderer().GetSpriteCount(), drawn.draws, drawn.pixels, updated - start, renderMs});
        }
    }
    return measured;
}

// The same seeded scene played a few times, each tick's cost the median of
// its runs: a tick that another process delayed once does not pass for the
// busiest, and the yardstick's frame is a median too.
SceneTicks MeasureMedian(const Scene& scene, const std::function<std::unique_ptr<platform::RenderBackend>()>& display,
                         TickSelection selection) {
    constexpr int kRuns = 3;
    std::vector<SceneTicks> runs{MeasureScene(scene, display(), selection)};
    for (int run = 1; run < kRuns && runs.front().entered; ++run)
        runs.push_back(MeasureScene(scene, display(), selection));
    SceneTicks median = runs.front();
    for (const SceneTicks& run : runs) median.ticks.resize(std::min(median.ticks.size(), run.ticks.size()));
    const auto middle = [&runs](std::size_t i, double TickCost::*field) {
        std::vector<double> values;
        for (const SceneTicks& run : runs) values.push_back(run.ticks[i].*field);
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    for (std::size_t i = 0; i < median.ticks.size(); ++i) {
        median.ticks[i].updateMs = middle(i, &TickCost::updateMs);
        median.ticks[i].renderMs = middle(i, &TickCost::renderMs);
    }
    return median;
}

// The yardstick's median frame over thirty frames of that many sprites.
double RawFrameMs(platform::Window& window, int sprites) {
    RawSpriteFrame raw(window, sprites);
    if (!raw.IsReady()) return 0;
    for (int frame = 1; frame <= 5; ++frame) raw.Draw(frame);
    std::vector<double> frames;
    for (int frame = 1; frame <= 30; ++frame) {
        const Clock::time_point start = Clock::now();
        raw.Draw(frame);
        frames.push_back(MillisecondsBetween(start, Clock::now()));
    }
    std::nth_element(frames.begin(), frames.begin() + 15, frames.end());
    return frames[15];
}

int PrintScreenTable() {
    platform::Window window;
    const bool windowOpen = window.Open("Orvane");
    if (windowOpen) {
        std::printf("Window: SDL renderer \"%s\"\n\n", window.GetRendererName().c_str());
    } else {
        std::printf("No window (%s): headless figures only\n\n", window.GetError().c_str());
    }
    std::printf(
        "Busiest tick of each screen, in ms (update + render), each tick the median of three runs; the\n"
        "raw SDL frame (median of 30) draws 64x64 sprites from one texture: as many as the window's\n"
        "busiest tick drew, and beside it as many as cover the pixels that tick drew.\n\n");
    std::printf(
        "| screen | ticks | headless: tick, sprites | update | render | window: tick, sprites, draws, "
        "screens of pixels | update | render | raw SDL, as many draws | window / raw | raw SDL, as many "
        "pixels | window / raw | headless ticks/s |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    int failures = 0;
    for (const Scene& scene : scenes::AllScenes()) {
        const SceneTicks headless =
            MeasureMedian(scene, [] { return std::make_unique<platform::NullRenderBackend>(); }, {});
        if (!headless.entered) {
            std::printf("| %s | the screen did not open |\n", scene.name.c_str());
            ++failures;
            continue;
        }
        const TickCost busiest = headless.Busiest();
        std::printf("| %s | %d | %d, %d | %.3f | %.3f ", scene.name.c_str(), headless.played, busiest.tick,
                    busiest.sprites, busiest.updateMs, busiest.renderMs);
        if (windowOpen && busiest.tick >= 0) {
            const TickCost shown =
                MeasureMedian(scene, [&window] { return window.CreateRenderBackend(); }, {busiest.tick}).Busiest();
            const double raw = RawFrameMs(window, shown.draws);
            const int spritesOfPixels = static_cast<int>(shown.pixels / (64.0 * 64.0) + 0.5);
            const double rawPixels = RawFrameMs(window, spritesOfPixels);
            std::printf("| %d, %d, %d, %.2f | %.3f | %.3f | %.3f | %.1f | %.3f | %.1f ", shown.tick, shown.sprites,
                        shown.draws, shown.pixels / (1024.0 * 768.0), shown.updateMs, shown.renderMs, raw,
                        raw > 0 ? shown.TotalMs() / raw : 0.0, rawPixels,
                        rawPixels > 0 ? shown.TotalMs() / rawPixels : 0.0);
        } else {
            std::printf("| - | - | - | - | - | - | - ");
        }
        std::printf("| %.0f |\n", headless.TicksPerSecond());
        std::fflush(stdout);
    }
    std::printf("\nPeak memory of this run (every screen headless and in the window): %ld kB\n",
                PeakResidentKilobytes());
    return failures == 0 ? 0 : 1;
}

// Milliseconds since the kernel started this process, in its clock ticks
// (10 ms on most systems); -1 when /proc cannot be read.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in brackets and may hold spaces.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // starttime is field 22 of the line, the 20th after the name.
    if (fields.size() < 20) return -1;
    const double startSeconds = std::stod(fields[19]) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

// The game's own start-up, as its main() and main window run it, for a
// returning player: the log, the profiler, the singletons, the window, the
// mixer and the hub, then the first tick with its frame.
int MeasureFirstFrame() {
    const Clock::time_point mainEntered = Clock::now();
    TempWorkdir workdir;
    WriteStacksRoster(0);
    platform::OpenDebugLog("Debug.txt");
    RegisterProfilerSections();
    ResetColourDigits();
    g_FrameCounter = 0;
    int status = 0;
    {
        EngineSingletons singletons;
        platform::Window window;
        if (!window.Open("Orvane")) {
            std::fprintf(stderr, "bench_screens: no display: %s\n", window.GetError().c_str());
            return 1;
        }
        MainDialog dialog(singletons);
        window.SetIcon("Data/Images/WindowIcon.png");
        dialog.OnInitDialog(window.CreateRenderBackend(), std::make_unique<platform::SdlMixerAudioBackend>());
        dialog.OnTimer();
        const double sinceStart = MillisecondsSinceProcessStart();
        const double sinceMain = MillisecondsBetween(mainEntered, Clock::now());
        std::printf("First drawn frame: %.0f ms after the process started (%.0f ms after main began)\n", sinceStart,
                    sinceMain);
        std::printf("Peak memory at the first frame: %ld kB\n", PeakResidentKilobytes());
        std::fflush(stdout);
        status = dialog.GetGame() != nullptr ? 0 : 1;
    }
    platform::CloseDebugLog();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--first-frame") == 0) return MeasureFirstFrame();
    if (argc > 1) {
        std::fprintf(stderr, "usage: bench_screens [--first-frame]\n");
        return 2;
    }
    return PrintScreenTable();
}
