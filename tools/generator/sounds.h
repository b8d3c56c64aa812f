// Synthesised sound effects and the two music loops, written as 16-bit PCM WAVs.
#pragma once

#include <string>

#include "asset_table.h"

namespace art {

// Writes the sound of `row` to `file`; false (with a message) for an unknown name.
bool SynthesiseSound(const AssetRow& row, const std::string& file);

}  // namespace art
