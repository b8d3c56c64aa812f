/*
 * Opens or creates a file and tries once to take an exclusive flock on it, without waiting for
 * another holder. Each way out of Take builds a FolderLock: the open descriptor goes only with
 * Held, while the failures close it first and carry -1 and a reason. The descriptor moves with the
 * object, and the destructor closes it, which gives up the lock.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FolderLock::FolderLock(int fd, Status status, std::string reason)
    : fd_(fd), status_(status), reason_(std::move(reason)) {}

FolderLock FolderLock::Take(const std::string& path) {
    // Never through a link and never waiting on a FIFO: the lock must be on
    // a file of the folder's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        return FolderLock(-1, Status::Failed,
                          "the lock file \"" + path + "\" cannot be opened: " + std::strerror(errno));
    }
    struct stat status {};
    // Looks at the open descriptor, not the path, so the file checked is the very one that gets
    // locked.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return FolderLock(-1, Status::Failed, "the lock file \"" + path + "\" is not a regular file");
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return FolderLock(fd, Status::Held, {});
        }
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        ::close(fd);
        // The lock belongs to this opening of the file, so a second Take on the same path within
        // one process ends here too.
        if (error == EWOULDBLOCK) {
            return FolderLock(-1, Status::HeldByOther, "another game holds the lock file \"" + path + "\"");
        }
        return FolderLock(-1, Status::Failed,
                          "the lock file \"" + path + "\" cannot be locked: " + std::strerror(error));
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), status_(other.status_), reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The old descriptor must go first, or its lock would stay held with nothing left to close
        // it.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        status_ = other.status_;
        reason_ = std::move(other.reason_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::Release() {
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
