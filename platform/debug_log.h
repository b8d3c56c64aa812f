#pragma once

#include <functional>
#include <string>

namespace platform {

// "Debug.txt": created anew ("w+") at every start. When it cannot be created
// the game runs without it and every line is dropped.
bool OpenDebugLog(const std::string& path);
bool IsDebugLogOpen();
// Writes one line (a newline is added).
void WriteDebugLine(const std::string& line);
void FlushDebugLog();
void CloseDebugLog();

// Every way out of the process goes through here: the hook (the roster save,
// set by the game) runs, the log is flushed and closed, then the process ends.
void SetExitHook(std::function<void()> hook);
void RunExitHook();
[[noreturn]] void QuickExit(int code);

}  // namespace platform
