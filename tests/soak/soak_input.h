#pragma once

#include <cstdint>
#include <map>

#include "engine/geometry.h"
#include "tests/soak/soak_random.h"

class Game;

// One of the calls by which the main window hands the game a player's input.
struct SoakEvent {
    enum class Kind { Move, LeftDown, LeftUp, LeftDouble, RightDown, RightUp, KeyDown, KeyUp };
    Kind kind = Kind::Move;
    Point at{};
    unsigned key = 0;
    unsigned flags = 0;
};

// A player who cannot see: gestures (moves, clicks at random points and at
// the spots that matter on the screen shown, double clicks, drags, right
// clicks, presses of every key the game reads, now and then a burst of
// everything at once, now and then nothing at all for a while), each spread over the ticks a hand would take, drawn
// from the seed alone.
class SoakInput {
public:
    explicit SoakInput(std::uint64_t seed) : random_(seed) {}

    // Plans this tick's new gestures (unless told not to: the gestures under
    // way are still finished), then sends every event that is due.
    void Feed(Game& game, std::uint64_t tick, bool plan = true);

    std::uint64_t GetEventCount() const { return events_; }

private:
    void Plan(const Game& game, std::uint64_t tick);
    void PlanLeftGesture(const Game& game, std::uint64_t tick);
    void PlanKey(std::uint64_t tick);
    void PlanBurst(const Game& game, std::uint64_t tick);
    // A point on one of the screen's spots, or anywhere when it has none.
    Point SpotPoint(const Game& game);
    Point AnyPoint();
    // The point, or (most of the time) another one when it would end the process.
    Point Aim(const Game& game, Point at);
    void At(std::uint64_t tick, SoakEvent event) { pending_.emplace(tick, event); }
    void Send(Game& game, const SoakEvent& event);

    SoakRandom random_;
    // By due tick; events due on the same tick keep the order they were planned in.
    std::multimap<std::uint64_t, SoakEvent> pending_;
    // No new button gesture starts before this tick, so that presses and
    // releases pair as a real mouse's do.
    std::uint64_t leftFreeAt_ = 0;
    // Now and then the hand leaves the mouse and the keys alone for a while:
    // clocks run out, wells fill up, the menu's title hops.
    std::uint64_t idleUntil_ = 0;
    Point pointer_{512, 384};
    std::uint64_t events_ = 0;
};
