/*
 * Reads or copies a regular file in chunks of 64 KB through the given FileLayer. Both functions
 * open their source the same way and call ReadChunk until it returns 0, so a short read is just a
 * smaller chunk and not the end. A missing source has its own status in ReadWholeFile but counts
 * as success in CopyWholeFile.
 */
#include "flow/whole_file.h"

#include <cerrno>
#include <cstring>

#include "flow/atomic_file.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Takes the error number as an argument because building the strings could change errno before
// strerror is reached.
std::string Describe(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

// Reads the next chunk; 0 at the end, -1 with errno on failure.
ssize_t ReadChunk(FileLayer& files, int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = files.Read(fd, buffer, size);
        // A signal can interrupt a read before any byte arrives; that is no real failure, so the
        // read is tried again.
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

}  // namespace

FileReadStatus ReadWholeFile(FileLayer& files, const std::string& path, std::size_t limit, std::string& contents,
                             std::string& error) {
    // Cleared before the open, so that a missing or refused file does not leave the text of an
    // earlier call behind.
    contents.clear();
    const platform::RegularFile file = files.OpenForReading(path);
    switch (file.GetStatus()) {
    case platform::RegularFile::Status::Missing:
        return FileReadStatus::Missing;
    case platform::RegularFile::Status::NotRegular:
        error = file.Reason();
        return FileReadStatus::NotRegular;
    case platform::RegularFile::Status::Failed:
        error = Describe("cannot open", path, file.Error());
        return FileReadStatus::Failed;
    case platform::RegularFile::Status::Open:
        break;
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
        // The contents never grow past the limit, so this cannot wrap below zero. With a limit of
        // 100000, a first chunk of 65536 leaves room for 34464, and a second full chunk is cut to
        // that. A file of exactly the limit still ends as Read, since the next read returns 0.
        const std::size_t room = limit - contents.size();
        if (static_cast<std::size_t>(got) > room) {
            contents.append(buffer, room);
            return FileReadStatus::TooLarge;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

bool CopyWholeFile(FileLayer& files, const std::string& from, const std::string& to, std::string& error) {
    const platform::RegularFile source = files.OpenForReading(from);
    // Tested before IsOpen, which would otherwise turn a failed open into a success.
    if (source.GetStatus() == platform::RegularFile::Status::Failed) {
        error = Describe("cannot open", from, source.Error());
        return false;
    }
    if (!source.IsOpen()) {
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
    // Reached only once the source has been read to its end; the error returns above leave without
    // committing a partial copy.
    if (!copy.Commit()) {
        error = copy.Error();
        return false;
    }
    return true;
}
