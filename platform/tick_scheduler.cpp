#include "platform/tick_scheduler.h"

#include <time.h>

namespace platform {

TickScheduler::TickScheduler(Clock clock, std::uint32_t periodMs)
    : clock_(std::move(clock)), periodMs_(periodMs == 0 ? 1 : periodMs), nextMs_(clock_() + periodMs_) {}

bool TickScheduler::TakeDueTick() {
    const std::uint64_t now = clock_();
    if (now < nextMs_) {
        return false;
    }
    // Skip every grid point already passed: lost ticks are not made up.
    const std::uint64_t late = now - nextMs_;
    nextMs_ += (late / periodMs_ + 1) * periodMs_;
    return true;
}

std::uint32_t TickScheduler::MillisecondsUntilDue() const {
    const std::uint64_t now = clock_();
    return now >= nextMs_ ? 0 : static_cast<std::uint32_t>(nextMs_ - now);
}

std::uint64_t MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

unsigned ClockSeed() {
    // The wall clock to the nanosecond: two runs never start at the same
    // instant, unlike a tick count read just after start-up.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return SeedOfClockReading(now.tv_sec, now.tv_nsec);
}

unsigned SeedOfClockReading(std::int64_t seconds, long nanoseconds) {
    const std::uint64_t mixed =
        static_cast<std::uint64_t>(seconds) * 1000000007u ^ static_cast<std::uint64_t>(nanoseconds);
    return static_cast<unsigned>(mixed ^ (mixed >> 32));
}

}  // namespace platform
