#include "platform/debug_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>

namespace platform {
namespace {

std::FILE* g_DebugLog = nullptr;
std::size_t g_WrittenBytes = 0;
bool g_LogFull = false;

std::set<std::string>& KeysWritten() {
    static std::set<std::string> keys;
    return keys;
}

std::function<void()>& ExitHook() {
    static std::function<void()> hook;
    return hook;
}

void ReportOnStderr(const std::string& path, const std::string& what) {
    std::cerr << "Orvane: the log \"" << path << "\" " << what << std::endl;
}

// Opens the path for writing without following a link and without blocking
// on a FIFO; -1 with errno set when that fails.
int OpenNoFollow(const std::string& path, int extraFlags) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0666);
}

// A descriptor for a fresh, empty log file of the game's own; -1 (the reason
// on stderr) when there is none.
int OpenFreshLogFile(const std::string& path) {
    int fd = OpenNoFollow(path, 0);
    if (fd < 0 && errno == ELOOP) {
        // Truncating through the link would empty whatever file it names.
        ReportOnStderr(path, "was a symbolic link; it is replaced by a file of its own");
        if (::unlink(path.c_str()) == 0) {
            fd = OpenNoFollow(path, O_EXCL);
        }
    }
    if (fd < 0) {
        ReportOnStderr(path, std::string("cannot be opened: ") + std::strerror(errno) + "; the game runs without it");
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        ReportOnStderr(path, "is not a regular file; the game runs without it");
        return -1;
    }
    if (status.st_nlink > 1) {
        // Another name shares this file: it keeps its contents, and the log
        // gets a file of its own.
        ::close(fd);
        fd = ::unlink(path.c_str()) == 0 ? OpenNoFollow(path, O_EXCL) : -1;
        if (fd < 0) {
            ReportOnStderr(path, std::string("shares its file with another name and cannot be replaced: ") +
                                     std::strerror(errno) + "; the game runs without it");
            return -1;
        }
    }
    if (::ftruncate(fd, 0) != 0) {
        ReportOnStderr(path, std::string("cannot be emptied: ") + std::strerror(errno) + "; the game runs without it");
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void RunExitHookAtExit() {
    RunExitHook();
    FlushDebugLog();
}

// The length of the valid UTF-8 character of two bytes or more that starts
// text, or 0 when there is none. C1 controls (U+0080 to U+009F) count as
// invalid: a terminal would act on them.
std::size_t Utf8CharacterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead == 0xC2) {
        return continuation(1, 0xA0) ? 2 : 0;
    }
    if (lead >= 0xC3 && lead <= 0xDF) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

void WriteRaw(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), g_DebugLog);
    std::fputc('\n', g_DebugLog);
    g_WrittenBytes += text.size() + 1;
}

}  // namespace

std::string EscapeDebugText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const unsigned char byte = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[0];
        } else if (byte >= 0x80 && (length = Utf8CharacterLength(text)) != 0) {
            out.append(text.substr(0, length));
        } else {
            length = 1;
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
        text.remove_prefix(length);
    }
    return out;
}

bool OpenDebugLog(const std::string& path) {
    CloseDebugLog();
    g_WrittenBytes = 0;
    g_LogFull = false;
    KeysWritten().clear();
    const int fd = OpenFreshLogFile(path);
    if (fd < 0) {
        return false;
    }
    g_DebugLog = ::fdopen(fd, "w");
    if (g_DebugLog == nullptr) {
        ::close(fd);
        return false;
    }
    // Line buffered, so that a crash or a kill loses at most the line being
    // written.
    std::setvbuf(g_DebugLog, nullptr, _IOLBF, BUFSIZ);
    return true;
}

bool IsDebugLogOpen() {
    return g_DebugLog != nullptr;
}

void WriteDebugLine(std::string_view line) {
    if (g_DebugLog == nullptr || g_LogFull) {
        return;  // no log file, or this run has written its share
    }
    const std::string text = EscapeDebugText(line);
    if (g_WrittenBytes + text.size() + 1 > kMaxDebugLogBytes) {
        g_LogFull = true;
        WriteRaw("Debug.txt holds " + std::to_string(kMaxDebugLogBytes) +
                 " bytes at most for one run: the rest of this run's lines are dropped");
        return;
    }
    WriteRaw(text);
}

void WriteDebugLineOnce(const std::string& key, std::string_view line) {
    if (KeysWritten().insert(key).second) {
        WriteDebugLine(line);
    }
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
    // The slot exists before the registration, so that it is destroyed only
    // after the handler has run at exit.
    std::function<void()>& slot = ExitHook();
    static const bool registered = std::atexit(RunExitHookAtExit) == 0;
    (void)registered;
    slot = std::move(hook);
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
