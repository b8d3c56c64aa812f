#pragma once

// One start of the game in its real window, played by a script: the game's
// own main loop handlers (MainDialog) on the SDL window and back end, with
// input pushed into SDL's queue so that it is translated as a player's. The
// ticks run back to back rather than every 20 ms: the game counts ticks, not
// time, and the run stays short.

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/render_backend.h"

class Game;
class MainDialog;

class WindowSession {
public:
    // A step of the script: called before every tick until it returns true.
    // `ticks` counts the step's own calls from 0.
    using Step = std::function<bool(WindowSession& session, int ticks)>;

    // The seed of the fixed random sequence the game plays on.
    static constexpr unsigned kRandomSeed = 11;

    explicit WindowSession(std::string shotsFolder) : shots_(std::move(shotsFolder)) {}

    void Add(std::string name, Step step, int tickLimit = 3000) {
        steps_.push_back({std::move(name), std::move(step), tickLimit});
    }

    // Opens the window and runs the steps; false (the reasons on stderr)
    // when the window did not open, a check failed or a step ran out of
    // ticks. A step may end the process itself ("ExitToDesktop").
    bool Run();

    Game& GetGame() const { return *game_; }

    // Input, as the desktop would send it.
    static void Click(Point at);
    static void Key(unsigned virtualKey);
    static void Drag(Point from, Point to);

    // The frame drawn again and read back, written as SHOTS/NAME.png; the
    // checks below look at it.
    void Shot(const std::string& name);
    // The share (0..100) of the opaque pixels of a picture of Data/Images
    // that the last frame shows at its place, within a small tolerance.
    int MatchPercent(const std::string& image, Point at) const;
    // Shot, then each picture must show (at least 90 %) or, written with a
    // leading '!', must not (under 50 %).
    void ShotAndExpect(const std::string& name, const std::vector<std::pair<std::string, Point>>& pictures);
    void Fail(const std::string& what);
    bool Failed() const { return failed_; }

private:
    struct NamedStep {
        std::string name;
        Step step;
        int tickLimit;
    };

    std::string shots_;
    std::vector<NamedStep> steps_;
    platform::FrameCapture capture_;
    Game* game_ = nullptr;
    MainDialog* dialog_ = nullptr;
    bool failed_ = false;
};
