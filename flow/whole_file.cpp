#include "flow/whole_file.h"

#include <cerrno>
#include <cstring>

#include "flow/atomic_file.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string Describe(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

// Closes the descriptor on every way out.
class OpenFile {
public:
    OpenFile(FileLayer& files, int fd) : files_(files), fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            files_.Close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    FileLayer& files_;
    int fd_;
};

// Reads the next chunk; 0 at the end, -1 with errno on failure.
ssize_t ReadChunk(FileLayer& files, int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = files.Read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

}  // namespace

FileReadStatus ReadWholeFile(FileLayer& files, const std::string& path, std::size_t limit, std::string& contents,
                             std::string& error) {
    contents.clear();
    OpenFile file(files, files.OpenForReading(path));
    if (file.Fd() < 0) {
        const int openError = errno;
        if (openError == ENOENT) {
            return FileReadStatus::Missing;
        }
        error = Describe("cannot open", path, openError);
        return FileReadStatus::Failed;
    }
    if (!files.IsRegularFile(file.Fd())) {
        return FileReadStatus::NotRegular;
    }
    char buffer[kChunk];
    for (;;) {
        const ssize_t got = ReadChunk(files, file.Fd(), buffer, sizeof buffer);
        if (got < 0) {
            const int readError = errno;
            error = Describe("cannot read", path, readError);
            return FileReadStatus::Failed;
        }
        if (got == 0) {
            return FileReadStatus::Read;
        }
        const std::size_t room = limit - contents.size();
        if (static_cast<std::size_t>(got) > room) {
            contents.append(buffer, room);
            return FileReadStatus::TooLarge;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

bool CopyWholeFile(FileLayer& files, const std::string& from, const std::string& to, std::string& error) {
    OpenFile source(files, files.OpenForReading(from));
    if (source.Fd() < 0) {
        const int openError = errno;
        if (openError == ENOENT) {
            return true;
        }
        error = Describe("cannot open", from, openError);
        return false;
    }
    if (!files.IsRegularFile(source.Fd())) {
        return true;
    }
    // A backup is as private as the file it keeps.
    AtomicFile copy(files, to, from);
    if (!copy.Begin()) {
        error = copy.Error();
        return false;
    }
    char buffer[kChunk];
    for (;;) {
        const ssize_t got = ReadChunk(files, source.Fd(), buffer, sizeof buffer);
        if (got < 0) {
            const int readError = errno;
            error = Describe("cannot read", from, readError);
            return false;
        }
        if (got == 0) {
            break;
        }
        if (!copy.Append(std::string_view(buffer, static_cast<std::size_t>(got)))) {
            error = copy.Error();
            return false;
        }
    }
    if (!copy.Commit()) {
        error = copy.Error();
        return false;
    }
    return true;
}
