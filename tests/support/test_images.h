#pragma once

#include <cstdint>
#include <string>

// Writes a width x height PNG filled with one RGBA colour (0xRRGGBBAA) into the
// working directory; returns its path.
std::string WriteSolidPng(const std::string& name, int width, int height, std::uint32_t rgba);
