/*
 * Writes a 44-byte WAV header followed by a 440 Hz sine in 16-bit samples, with every number
 * stored low byte first.
 */
#include "tests/support/test_sounds.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string WriteToneWav(const std::string& name, int milliseconds) {
    constexpr std::uint32_t kRate = 22050;
    // Multiplying before dividing keeps the count exact to a sample: 100 ms gives 2205.
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(name, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes, so the header counts as 44 - 8 = 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double value = 1000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / kRate);
        // The cast to int16_t comes first so that negative values keep their two's complement
        // form: -1 is written as 0xFFFF.
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
    return name;
}
