#pragma once

#include <cstdint>
#include <functional>

// For its lifetime RandomInt draws from the given source instead of the C
// runtime's generator, so that a test plays the same game on every system.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::function<int(int n)> source);
    ~ScopedRandomSource();
    // Draws from `source` from now on, as a reseed does: a fixture's source
    // stays in place for the rest of the test.
    void Use(std::function<int(int n)> source);
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

// A sequence fixed by its seed alone: a 32-bit linear congruential generator
// (the Numerical Recipes constants) started from the mixed seed, its top 24
// bits scaled to 0..n - 1.
std::function<int(int n)> FixedSequence(std::uint32_t seed);
