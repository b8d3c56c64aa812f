#include "platform/debug_log.h"

#include <cstdio>
#include <unistd.h>

namespace platform {
namespace {

std::FILE* g_DebugLog = nullptr;

std::function<void()>& ExitHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

bool OpenDebugLog(const std::string& path) {
    CloseDebugLog();
    g_DebugLog = std::fopen(path.c_str(), "w+");
    if (g_DebugLog != nullptr) {
        // Line buffered, so that a crash or a kill loses at most the line
        // being written.
        std::setvbuf(g_DebugLog, nullptr, _IOLBF, BUFSIZ);
    }
    return g_DebugLog != nullptr;
}

bool IsDebugLogOpen() {
    return g_DebugLog != nullptr;
}

void WriteDebugLine(const std::string& line) {
    if (g_DebugLog == nullptr) {
        return;  // no log file: every line is dropped
    }
    std::fwrite(line.data(), 1, line.size(), g_DebugLog);
    std::fputc('\n', g_DebugLog);
}

void FlushDebugLog() {
    if (g_DebugLog != nullptr) {
        std::fflush(g_DebugLog);
    }
}

void CloseDebugLog() {
    if (g_DebugLog != nullptr) {
        std::fclose(g_DebugLog);
        g_DebugLog = nullptr;
    }
}

void SetExitHook(std::function<void()> hook) {
    ExitHook() = std::move(hook);
}

void RunExitHook() {
    // Taken out first so that a hook that ends up here again runs only once.
    std::function<void()> hook = std::move(ExitHook());
    ExitHook() = nullptr;
    if (hook) {
        hook();
    }
}

void QuickExit(int code) {
    RunExitHook();
    CloseDebugLog();
    std::fflush(nullptr);
    // No destructor runs on a quick exit.
    _exit(code);
}

}  // namespace platform
