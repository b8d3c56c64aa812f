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
    auto state = std::make_shared<std::uint32_t>(seed);
    return [state](int n) {
        *state = *state * 1664525u + 1013904223u;
        return static_cast<int>((*state >> 8) % static_cast<std::uint32_t>(n));
    };
}
