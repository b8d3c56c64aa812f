#pragma once

#include <string>

namespace platform {

// One line in "Debug.txt" naming a picture or sound file that could not be
// used and why, written once per path in each log however often the file is
// asked for. The game runs on without the file.
void LogImageFailure(const std::string& path, const std::string& reason);
void LogSoundFailure(const std::string& path, const std::string& reason);

}  // namespace platform
