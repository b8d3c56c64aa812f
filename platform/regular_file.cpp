/*
 * Opens a path for reading and accepts it only if it is a regular file, keeping the descriptor or
 * the cause of failure. The object owns the descriptor and closes it when destroyed, unless
 * Release or ReleaseAsStream has handed it on; -1 in fd_ means nothing is owned.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {
namespace {

const char* KindName(unsigned kind) {
    switch (kind & S_IFMT) {
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a FIFO";
    case S_IFCHR:
        return "a character device";
    case S_IFBLK:
        return "a block device";
    case S_IFSOCK:
        return "a socket";
    default:
        return "an unknown kind of file";
    }
}

}  // namespace

RegularFile::RegularFile(int fd, Status status, int error, unsigned kind)
    : fd_(fd), status_(status), error_(error), kind_(kind) {}

RegularFile RegularFile::Open(const std::string& path) {
    // O_NONBLOCK makes the open of a FIFO return at once; on a regular file
    // it changes nothing, so the descriptor is read as it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return RegularFile(-1, error == ENOENT ? Status::Missing : Status::Failed, error, 0);
    }
    struct stat status {};
    // Asks about the descriptor, not the path, so the file checked is the very one that will be
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return RegularFile(-1, Status::Failed, error, 0);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return RegularFile(-1, Status::NotRegular, 0, static_cast<unsigned>(status.st_mode));
    }
    return RegularFile(fd, Status::Open, 0, static_cast<unsigned>(status.st_mode));
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), status_(other.status_), error_(other.error_), kind_(other.kind_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        status_ = other.status_;
        error_ = other.error_;
        kind_ = other.kind_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string RegularFile::Reason() const {
    switch (status_) {
    case Status::Open:
        return {};
    case Status::NotRegular:
        return std::string("not a regular file but ") + KindName(kind_);
    case Status::Missing:
    case Status::Failed:
        break;
    }
    return std::string("cannot be opened: ") + std::strerror(error_);
}

// From here on the caller must close the descriptor.
int RegularFile::Release() {
    return std::exchange(fd_, -1);
}

std::FILE* RegularFile::ReleaseAsStream() {
    if (fd_ < 0) {
        // Sets a cause, as callers such as LoadPngImage build their message from errno.
        errno = EBADF;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd_, "rb");
    if (stream == nullptr) {
        // A failed fdopen leaves the descriptor open, so it is closed here, with the cause kept
        // across the close.
        const int error = errno;
        ::close(fd_);
        errno = error;
    }
    // Given up either way: the stream now closes it, or it is closed already. Otherwise the
    // destructor would close it a second time.
    fd_ = -1;
    return stream;
}

}  // namespace platform
