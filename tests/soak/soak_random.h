#pragma once

#include <cstdint>

// The soak's own draws: PCG32 (a 64-bit congruential state, permuted output),
// so that a seed gives the same run on every C library.
class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : increment_((seed << 1u) | 1u) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }
    // 0..n-1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int percent) { return Below(100) < percent; }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_;
};

// Two numbers folded into one seed (the splitmix64 finaliser), so that each
// process of a run draws a sequence of its own from the run's seed.
inline std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a + 0x9E3779B97F4A7C15ULL * (b + 1);
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31u);
}
