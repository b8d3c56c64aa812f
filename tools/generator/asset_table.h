// The generator's list of files: one row per image or sound the game loads.
#pragma once

#include <string>
#include <vector>

namespace art {

struct AssetRow {
    std::string path;  // "Data/Images/Foo.png", relative to the output folder
    std::string name;  // "Foo": the file name without folder and extension
    int width = 0;     // 0 for sounds
    int height = 0;
    bool widthFixed = false;  // false when the size is only an estimate ("~")
    bool heightFixed = false;
    std::string kind;   // "image", "sound" or "music"
    std::string shows;  // what the picture or sound should be
    std::string words;  // the words an image shows ("\n" breaks a line)
};

// Reads the tab-separated table; throws std::runtime_error on a missing file
// or a malformed row, naming the line.
std::vector<AssetRow> LoadAssetTable(const std::string& file);

}  // namespace art
