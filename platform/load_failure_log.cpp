/*
 * Hands WriteDebugLineOnce a key of kind and path without the reason, so a path failing again for
 * another reason adds no line.
 */
#include "platform/load_failure_log.h"

#include "platform/debug_log.h"

namespace platform {

void LogImageFailure(const std::string& path, const std::string& reason) {
    WriteDebugLineOnce("image " + path, "Image not loaded: " + path + " (" + reason + ")");
}

void LogSoundFailure(const std::string& path, const std::string& reason) {
    WriteDebugLineOnce("sound " + path, "Sound not loaded: " + path + " (" + reason + ")");
}

}  // namespace platform
