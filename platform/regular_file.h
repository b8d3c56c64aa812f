#pragma once

// Every file the game reads (pictures, sounds, the music, the roster) is
// opened here, so that none can stall the game: the open never waits (a FIFO
// without a writer, a device or a folder put in a file's place would
// otherwise hang the game in open or read, deaf even to SIGTERM), and only a
// regular file is handed on, checked on the descriptor that was opened, not
// on a path that can change in between.

#include <cstdio>
#include <string>

namespace platform {

class RegularFile {
public:
    enum class Status {
        Open,        // a regular file, ready to read
        Missing,     // nothing at the path
        NotRegular,  // a folder, FIFO, device, socket or the like
        Failed,      // could not be opened or examined; Error() says why
    };

    static RegularFile Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    Status GetStatus() const { return status_; }
    bool IsOpen() const { return status_ == Status::Open; }
    // The errno of a failed open or fstat; 0 otherwise.
    int Error() const { return error_; }
    // Why the file cannot be used, in words for the log; empty when open.
    std::string Reason() const;

    int Fd() const { return fd_; }
    // Hands the descriptor over: the caller closes it from now on; -1 when
    // the file is not open.
    int Release();
    // The descriptor as a stdio stream for the readers that want one; the
    // stream owns it from now on. Null (errno set) when that fails or the
    // file is not open; the descriptor is closed then.
    std::FILE* ReleaseAsStream();

private:
    RegularFile(int fd, Status status, int error, unsigned kind);

    int fd_ = -1;
    Status status_ = Status::Failed;
    int error_ = 0;
    unsigned kind_ = 0;  // the file type bits of what was found instead
};

}  // namespace platform
