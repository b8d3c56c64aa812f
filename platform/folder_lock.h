#pragma once

// An advisory lock on a file in the game folder, held for as long as the
// object lives. It is a lock of the open file (flock), so the system drops
// it when the process ends, however it ends: a crash or a kill leaves no
// stale lock behind. The file itself stays; it is empty and only ever
// locked, never written, so removing it would only open a race between two
// starting games.

#include <string>

namespace platform {

class FolderLock {
public:
    enum class Status {
        Held,         // this process holds the lock
        HeldByOther,  // another process holds it
        Failed,       // it could not be taken; Reason() says why
    };

    // Tries once, without waiting.
    static FolderLock Take(const std::string& path);

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    Status GetStatus() const { return status_; }
    bool IsHeld() const { return status_ == Status::Held; }
    // Why the lock is not held, in words for the log; empty when it is.
    const std::string& Reason() const { return reason_; }

private:
    FolderLock(int fd, Status status, std::string reason);
    void Release();

    int fd_ = -1;
    Status status_ = Status::Failed;
    std::string reason_ = "not taken";
};

}  // namespace platform
