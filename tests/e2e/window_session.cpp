/*
 * Plays a list of scripted steps against the game's dialog and window and turns the outcome into
 * one pass or fail result. Before each tick Run calls the current step, which may push input or
 * take a screenshot; it then drains the window events into the dialog and runs its timer handler.
 * Shot leaves the last painted frame in capture_, and MatchPercent compares pictures with that
 * frame. Checks report through Fail, whose flag ends the run after the current tick.
 */
#include "tests/e2e/window_session.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/engine_singletons.h"
#include "app/game_app.h"
#include "app/main_dialog.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "platform/debug_log.h"
#include "platform/injected_input.h"
#include "platform/png_image.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "tests/support/random_source.h"

bool WindowSession::Run() {
    platform::OpenDebugLog("Debug.txt");
    // The same game on every system: a fixed sequence, not the C library's.
    SetRandomSource(FixedSequence(kRandomSeed));
    RegisterProfilerSections();
    ResetColourDigits();
    g_FrameCounter = 0;

    EngineSingletons singletons;
    MainDialog dialog(singletons);
    platform::Window window;
    if (!window.Open("Orvane")) {
        std::cerr << "cannot open the game window: " << window.GetError() << "\n";
        return false;
    }
    // The back end gets the address of capture_, a member of the session, so the buffer outlives
    // the window and dialog local to this function. GetGame and Shot use the two pointers set
    // below, so they work only from here until OnDestroy.
    dialog.OnInitDialog(window.CreateRenderBackend(&capture_), std::make_unique<platform::SdlMixerAudioBackend>());
    game_ = dialog.GetGame();
    dialog_ = &dialog;
    // Frames are read back only for the screenshots: it is slow.
    capture_.reading = false;

    for (NamedStep& step : steps_) {
        bool done = false;
        int ticks = 0;
        // A finishing step still gets its tick, so input pushed by its last call is handled before
        // the next step starts.
        for (; !done && !failed_ && ticks < step.tickLimit; ++ticks) {
            done = step.step(*this, ticks);
            // Said before the tick runs, since a step's input may end the
            // process in it ("ExitToDesktop", Quit).
            if (done) std::cout << "  " << step.name << " (" << ticks + 1 << " ticks)" << std::endl;
            platform::WindowEvent event;
            while (window.WaitEvent(event, 0)) {
                if (dialog.OnWindowEvent(event)) {
                    Fail("the window closed");
                }
            }
            dialog.OnTimer();
        }
        if (!done) std::cout << "  " << step.name << " (stopped after " << ticks << " ticks)" << std::endl;
        // Neither done nor failed leaves the tick limit as the cause; other failures have already
        // printed their reason through Fail.
        if (!done && !failed_) {
            Fail(step.name + ": not done within " + std::to_string(step.tickLimit) + " ticks");
        }
        if (failed_) {
            // Taken before OnDestroy, while dialog_ can still paint.
            Shot("failure");
            break;
        }
    }
    dialog.OnDestroy();
    SetRandomSource(nullptr);
    game_ = nullptr;
    dialog_ = nullptr;
    return !failed_;
}

void WindowSession::Click(Point at) {
    // The move comes first so the pointer is in place when the button goes down. The events wait
    // in the queue until Run drains it, so a step's press and release both arrive before the same
    // tick.
    platform::PushMouseMove(at.x, at.y);
    platform::PushLeftButton(true, at.x, at.y);
    platform::PushLeftButton(false, at.x, at.y);
}

void WindowSession::Key(unsigned virtualKey) {
    platform::PushKey(true, virtualKey);
    platform::PushKey(false, virtualKey);
}

void WindowSession::Drag(Point from, Point to) {
    platform::PushMouseMove(from.x, from.y);
    platform::PushLeftButton(true, from.x, from.y);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing lands the last move exactly on the target: from 0 to 100 the
        // moves go to 12, 25, 37, 50, 62, 75, 87 and 100.
        platform::PushMouseMove(from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
    }
    platform::PushLeftButton(false, to.x, to.y);
}

void WindowSession::Shot(const std::string& name) {
    capture_.reading = true;
    dialog_->OnPaint();
    capture_.reading = false;
    platform::RgbaImage image;
    image.width = capture_.width;
    image.height = capture_.height;
    image.pixels.reserve(capture_.argb.size() * 4);
    for (std::uint32_t pixel : capture_.argb) {
        // Each 0xAARRGGBB value becomes the bytes R, G, B, A with alpha forced to opaque:
        // 0xFF102030 gives 16, 32, 48, 255.
        image.pixels.push_back(static_cast<std::uint8_t>(pixel >> 16));
        image.pixels.push_back(static_cast<std::uint8_t>(pixel >> 8));
        image.pixels.push_back(static_cast<std::uint8_t>(pixel));
        image.pixels.push_back(255);
    }
    if (image.width <= 0 || !platform::WritePngImage(shots_ + "/" + name + ".png", image)) {
        std::cerr << "cannot write the screenshot " << name << "\n";
    }
}

int WindowSession::MatchPercent(const std::string& imageName, Point at) const {
    platform::RgbaImage image;
    if (!platform::LoadPngImage("Data/Images/" + imageName, image)) return 0;
    constexpr int kTolerance = 24;
    long opaque = 0;
    long matching = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (p[3] != 255) continue;
            ++opaque;
            const int sx = at.x + x;
            const int sy = at.y + y;
            // Already counted as opaque, so pixels outside the frame lower the score: a solid
            // picture half off the edge reaches 50 at most.
            if (sx < 0 || sy < 0 || sx >= capture_.width || sy >= capture_.height) continue;
            const std::uint32_t shown = capture_.argb[static_cast<std::size_t>(sy) * capture_.width + sx];
            const int r = static_cast<int>((shown >> 16) & 0xff);
            const int g = static_cast<int>((shown >> 8) & 0xff);
            const int b = static_cast<int>(shown & 0xff);
            if (std::abs(r - p[0]) <= kTolerance && std::abs(g - p[1]) <= kTolerance &&
                std::abs(b - p[2]) <= kTolerance)
                ++matching;
        }
    }
    // Cut, not rounded: 899 of 1000 gives 89 and misses a limit of 90.
    return opaque == 0 ? 0 : static_cast<int>(matching * 100 / opaque);
}

void WindowSession::ShotAndExpect(const std::string& name, const std::vector<std::pair<std::string, Point>>& pictures) {
    Shot(name);
    for (const auto& [picture, at] : pictures) {
        const bool absent = !picture.empty() && picture[0] == '!';
        const std::string file = absent ? picture.substr(1) : picture;
        const int percent = MatchPercent(file, at);
        // A score of 70 fails both ways, too low to show and too high to be absent. The loop goes
        // on after a failure, so one call reports every mismatch.
        if (absent ? percent >= 50 : percent < 90) {
            Fail(name + ".png: " + file + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + " matches " +
                 std::to_string(percent) + " %, " + (absent ? "it must not show" : "it must show"));
        }
    }
}

void WindowSession::Fail(const std::string& what) {
    std::cerr << "FAILED: " << what << "\n";
    // Nothing is thrown, so the caller runs on, and the flag is never cleared within a session.
    failed_ = true;
}
