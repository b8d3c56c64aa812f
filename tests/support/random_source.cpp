#include "tests/support/random_source.h"

#include <memory>
#include <utility>

#include "engine/random.h"

ScopedRandomSource::ScopedRandomSource(std::function<int(int n)> source) {
    SetRandomSource(std::move(source));
}

ScopedRandomSource::~ScopedRandomSource() {
    SetRandomSource(nullptr);
}

void ScopedRandomSource::Use(std::function<int(int n)> source) {
    SetRandomSource(std::move(source));
}

std::function<int(int n)> FixedSequence(std::uint32_t seed) {
    // The seed is mixed first (MurmurHash3's finaliser): neighbouring seeds
    // would otherwise start with nearly the same top bits.
    seed ^= seed >> 16;
    seed *= 0x85ebca6bu;
    seed ^= seed >> 13;
    seed *= 0xc2b2ae35u;
    seed ^= seed >> 16;
    auto state = std::make_shared<std::uint32_t>(seed);
    return [state](int n) {
        *state = *state * 1664525u + 1013904223u;
        // Scaled from the top 24 bits: an LCG's low bits repeat quickly (bit k
        // every 2^(k+1) draws), so a remainder by a small power of two would
        // cycle within a few hundred draws.
        return static_cast<int>((static_cast<std::uint64_t>(*state >> 8) * static_cast<std::uint32_t>(n)) >> 24);
    };
}
