#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// The help screens are pictures and effects only: each is a list of pictures
// (made in order, so later ones lie over earlier ones) and a few looping
// scripts, all written as constexpr tables. A script is a list of steps; a
// step waits until some groups are idle, then acts on groups and pictures and
// moves its machine to the next state.

// One picture of a help screen. A picture that joins a group is placed (and
// hidden) before it is added, so the group adopts its place as the layer's.
struct HelpPicture {
    const char* image;
    int x;
    int y;
    bool hidden;
    int group;  // kNoHelpGroup for a picture that is written directly
};

inline constexpr int kNoHelpGroup = -1;

// Groups first to last, both included.
struct HelpGroupRange {
    int first;
    int last;
    // Implicit, so that a table names a single group as plainly as a range.
    constexpr HelpGroupRange(int group) : first(group), last(group) {}
    constexpr HelpGroupRange(int firstGroup, int lastGroup) : first(firstGroup), last(lastGroup) {}
};

// `count` groups from `first` on.
constexpr HelpGroupRange EachOf(int first, int count) {
    return HelpGroupRange(first, first + count - 1);
}

// The groups that must all be idle (no running effect) before a step runs;
// an empty wait is met at once.
struct HelpWait {
    static constexpr std::size_t kCapacity = 4;
    std::array<HelpGroupRange, kCapacity> ranges{HelpGroupRange(0), HelpGroupRange(0), HelpGroupRange(0),
                                                 HelpGroupRange(0)};
    std::size_t count = 0;

    constexpr HelpWait() = default;
    constexpr HelpWait(std::initializer_list<HelpGroupRange> list) {
        for (const HelpGroupRange& range : list) {
            ranges[count++] = range;
        }
    }
};

enum class HelpDo {
    FadeIn,            // delay, duration, target %, start %; the delay grows by the stagger from group to group
    FadeOut,           // delay, duration; the delay grows by the stagger from group to group
    MoveTo,            // x, y, delay, speed
    MoveWithBounce,    // x, y, delay, speed, start sound
    QuarterTurnLeft,   // duration
    ShrinkAndVanish,   // delay, duration
    PopInWobble,       // duration, wobble period, delay, sound
    Blink,             // phase, half period, minimum %
    BlinkOutOfStep,    // half period, minimum %; each group its own phase from 1 to the half period
    Spin,              // degrees per tick (not synchronised)
    ZoomDown,          // duration, start scale, delay, first sound, second sound
    Throb,             // delay, duration, pulse count
    FadeInThenPulse,   // fade delay, duration, target %, start %, pulse period, pulse amplitude
    SetAngle,          // degrees
    SetScale,          // scale x, scale y
    SetPosition,       // x, y
    SetRelativeAlpha,  // percent
    ShowPicture,       // pictures first to last, every stride-th one: alpha byte 255
    HidePicture,       // pictures first to last, every stride-th one: alpha byte 0
    PlacePicture,      // one picture moved to x, y and shown
    StartMachine,      // another script of the screen (first) put in state (value 0)
};

// One thing a step does, to each group (or picture) of its range.
struct HelpAction {
    HelpDo what = HelpDo::FadeIn;
    HelpGroupRange targets = HelpGroupRange(0);
    std::array<int, 5> values{};
    std::array<float, 2> reals{};
    const char* sound = "";
    const char* secondSound = "";
    int stagger = 0;
};

struct HelpActions {
    static constexpr std::size_t kCapacity = 12;
    std::array<HelpAction, kCapacity> items{};
    std::size_t count = 0;

    constexpr HelpActions() = default;
    constexpr HelpActions(std::initializer_list<HelpAction> list) {
        for (const HelpAction& action : list) {
            items[count++] = action;
        }
    }
};

// A row of a script: in `state`, once `wait` is met, do `actions` and go to
// `next`. The rows of a script are listed in rising order of state: each is
// tested once per tick after the one before has acted, so a script passes
// several states in one tick when their waits are already met.
template <typename State>
struct HelpStep {
    State state;
    HelpWait wait;
    HelpActions actions;
    State next;
};

// The actions as the tables write them, with the values in the order of each
// effect's constructor; a sound left out is none.
namespace help {

constexpr HelpAction FadeIn(HelpGroupRange g, int delay, int duration, int target, int start) {
    return {HelpDo::FadeIn, g, {delay, duration, target, start, 0}};
}
constexpr HelpAction FadeOut(HelpGroupRange g, int delay, int duration) {
    return {HelpDo::FadeOut, g, {delay, duration, 0, 0, 0}};
}
// The groups of the range one after another: group k waits delay + k x stagger.
constexpr HelpAction FadeInEach(HelpGroupRange g, int delay, int stagger, int duration, int target, int start) {
    return {HelpDo::FadeIn, g, {delay, duration, target, start, 0}, {}, "", "", stagger};
}
constexpr HelpAction FadeOutEach(HelpGroupRange g, int delay, int stagger, int duration) {
    return {HelpDo::FadeOut, g, {delay, duration, 0, 0, 0}, {}, "", "", stagger};
}
constexpr HelpAction MoveTo(HelpGroupRange g, int x, int y, int delay, int speed) {
    return {HelpDo::MoveTo, g, {x, y, delay, speed, 0}};
}
constexpr HelpAction MoveWithBounce(HelpGroupRange g, int x, int y, int delay, int speed, const char* startSound) {
    return {HelpDo::MoveWithBounce, g, {x, y, delay, speed, 0}, {}, startSound};
}
constexpr HelpAction QuarterTurnLeft(HelpGroupRange g, int duration) {
    return {HelpDo::QuarterTurnLeft, g, {duration, 0, 0, 0, 0}};
}
constexpr HelpAction ShrinkAndVanish(HelpGroupRange g, int delay, int duration) {
    return {HelpDo::ShrinkAndVanish, g, {delay, duration, 0, 0, 0}};
}
constexpr HelpAction PopInWobble(HelpGroupRange g, int duration, int period, int delay, const char* sound) {
    return {HelpDo::PopInWobble, g, {duration, period, delay, 0, 0}, {}, sound};
}
constexpr HelpAction Blink(HelpGroupRange g, int phase, int halfPeriod, int minimum) {
    return {HelpDo::Blink, g, {phase, halfPeriod, minimum, 0, 0}};
}
constexpr HelpAction BlinkOutOfStep(HelpGroupRange g, int halfPeriod, int minimum) {
    return {HelpDo::BlinkOutOfStep, g, {halfPeriod, minimum, 0, 0, 0}};
}
constexpr HelpAction Spin(HelpGroupRange g, int degreesPerTick) {
    return {HelpDo::Spin, g, {degreesPerTick, 0, 0, 0, 0}};
}
constexpr HelpAction ZoomDown(HelpGroupRange g, int duration, float startScale, int delay, const char* first,
                              const char* second) {
    return {HelpDo::ZoomDown, g, {duration, delay, 0, 0, 0}, {startScale, 0.0f}, first, second};
}
constexpr HelpAction Throb(HelpGroupRange g, int delay, int duration, int pulses) {
    return {HelpDo::Throb, g, {delay, duration, pulses, 0, 0}};
}
constexpr HelpAction FadeInThenPulse(HelpGroupRange g, int delay, int duration, int target, int start, int period,
                                     float amplitude) {
    return {HelpDo::FadeInThenPulse, g, {delay, duration, target, start, period}, {amplitude, 0.0f}};
}
constexpr HelpAction SetAngle(HelpGroupRange g, float degrees) {
    return {HelpDo::SetAngle, g, {}, {degrees, 0.0f}};
}
constexpr HelpAction SetScale(HelpGroupRange g, float x, float y) {
    return {HelpDo::SetScale, g, {}, {x, y}};
}
constexpr HelpAction SetPosition(HelpGroupRange g, int x, int y) {
    return {HelpDo::SetPosition, g, {x, y, 0, 0, 0}};
}
constexpr HelpAction SetRelativeAlpha(HelpGroupRange g, int percent) {
    return {HelpDo::SetRelativeAlpha, g, {percent, 0, 0, 0, 0}};
}
constexpr HelpAction ShowPicture(HelpGroupRange pictures, int stride = 1) {
    return {HelpDo::ShowPicture, pictures, {stride, 0, 0, 0, 0}};
}
constexpr HelpAction HidePicture(HelpGroupRange pictures, int stride = 1) {
    return {HelpDo::HidePicture, pictures, {stride, 0, 0, 0, 0}};
}
constexpr HelpAction PlacePicture(int picture, int x, int y) {
    return {HelpDo::PlacePicture, picture, {x, y, 0, 0, 0}};
}
template <typename State>
constexpr HelpAction StartMachine(int machine, State state) {
    return {HelpDo::StartMachine, machine, {static_cast<int>(state), 0, 0, 0, 0}};
}

}  // namespace help
