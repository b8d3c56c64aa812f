#pragma once

#include <filesystem>

// A fresh temporary working directory for one test: made and entered on
// construction, with a "Data" link to the build's generated art and sound;
// left and removed on destruction, the previous working directory restored.
class TempWorkdir {
public:
    enum class DataLink { Linked, None };

    explicit TempWorkdir(DataLink link = DataLink::Linked);
    ~TempWorkdir();
    TempWorkdir(const TempWorkdir&) = delete;
    TempWorkdir& operator=(const TempWorkdir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The build's generated Data folder (art and sound).
std::filesystem::path DataDir();
