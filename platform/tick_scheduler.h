#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The game's clock: one tick every 20 ms on a fixed grid. A tick that comes
// late runs once and the next one falls on the next grid point still ahead, so
// a stall slows the game down and never makes it rush to catch up.
class TickScheduler {
public:
    using Clock = std::function<std::uint64_t()>;  // milliseconds, never going back
    static constexpr std::uint32_t kPeriodMs = 20;

    explicit TickScheduler(Clock clock, std::uint32_t periodMs = kPeriodMs);

    // True when a tick is due now; the tick is then taken.
    bool TakeDueTick();
    // How long to wait for the next tick; 0 when one is due.
    std::uint32_t MillisecondsUntilDue() const;

private:
    Clock clock_;
    std::uint32_t periodMs_;
    std::uint64_t nextMs_;
};

// Milliseconds of a monotonic clock.
std::uint64_t MonotonicMilliseconds();

// A seed for the random generator that differs from run to run: the wall
// clock's reading, to the nanosecond, through SeedOfClockReading.
unsigned ClockSeed();
// The seed of one wall-clock reading; readings a nanosecond apart give
// different seeds.
unsigned SeedOfClockReading(std::int64_t seconds, long nanoseconds);

}  // namespace platform
