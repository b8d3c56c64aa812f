// Deterministic choices and noise: every run writes the same files.
#pragma once

#include <cstdint>

namespace art {

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double Uniform() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFFFF) / double(0x1000000);
    }
    double Signed() { return Uniform() * 2 - 1; }
    int Below(int n) { return int(Uniform() * n) % n; }

private:
    uint32_t state_;
};

}  // namespace art
