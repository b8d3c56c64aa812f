// Reading the generated art for the asset tests: the table of files, PNG
// pixels through libpng and 16-bit PCM WAV samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ListedAsset {
    std::string path;  // "Data/Images/Foo.png"
    std::string name;  // "Foo"
    std::string kind;  // image, sound or music
    int width = 0, height = 0;
    bool widthFixed = false, heightFixed = false;
    bool opaque = false;  // a full picture ("opaque" in its row)
};

std::vector<ListedAsset> ReadAssetTable();

// Where the generated file of a listed path lives.
std::string GeneratedPath(const std::string& listedPath);

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, row by row
    std::uint8_t At(int x, int y, int channel) const { return rgba[(size_t(y) * width + x) * 4 + channel]; }
};

// False with a message when the file is missing or does not decode.
bool ReadPng(const std::string& file, Pixels& out, std::string& error);

struct Sound {
    int channels = 0, rate = 0;
    std::vector<std::int16_t> samples;  // interleaved
    double Seconds() const { return rate && channels ? double(samples.size()) / channels / rate : 0; }
};

bool ReadWav(const std::string& file, Sound& out, std::string& error);
