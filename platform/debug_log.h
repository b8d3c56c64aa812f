#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// "Debug.txt": a fresh file at every start. A symbolic link or a second hard
// link at the path is replaced by a file of the game's own (the other file is
// never written), and anything else that is not a regular file is refused.
// When it cannot be created the game runs without it and every line is
// dropped; the reason goes to stderr.
bool OpenDebugLog(const std::string& path);
bool IsDebugLogOpen();
// Writes one line (a newline is added). Bytes that are neither printable
// ASCII nor part of a valid UTF-8 character are written as \xNN escapes, so
// that a line read from a damaged file stays one readable line.
void WriteDebugLine(std::string_view line);
// Writes the line only the first time the key is given since the log was
// opened (a file that fails to load is named once, however often it is
// asked for).
void WriteDebugLineOnce(const std::string& key, std::string_view line);
void FlushDebugLog();
void CloseDebugLog();

// A run writes at most this many bytes of lines; the first line over it is
// replaced by one saying that the rest is dropped, then nothing more is
// written until the next start.
constexpr std::size_t kMaxDebugLogBytes = 1024 * 1024;

// The line as it is written to the file, without its newline.
std::string EscapeDebugText(std::string_view text);

// Every way out of the process goes through here: the hook (the roster save,
// set by the game) runs, the log is flushed and closed, then the process ends.
// An exit() from anywhere else (such as the X library's handler when the
// display connection is lost) runs the hook too.
void SetExitHook(std::function<void()> hook);
void RunExitHook();
[[noreturn]] void QuickExit(int code);

}  // namespace platform
