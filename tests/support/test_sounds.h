#pragma once

#include <string>

// Writes a 16-bit mono 22050 Hz WAV of a quiet tone lasting `milliseconds`
// into the working directory; returns its path.
std::string WriteToneWav(const std::string& name, int milliseconds);
