#include "flow/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

AtomicFile::AtomicFile(FileLayer& files, std::string path)
    : files_(files), path_(std::move(path)), tempPath_(path_ + ".tmp") {
}

AtomicFile::~AtomicFile() {
    Abandon();
}

bool AtomicFile::Fail(const std::string& what, const std::string& path, int error) {
    failed_ = true;
    error_ = what + " \"" + path + "\": " + std::strerror(error);
    Abandon();
    return false;
}

void AtomicFile::Abandon() {
    if (fd_ >= 0) {
        files_.Close(fd_);
        fd_ = -1;
        files_.Remove(tempPath_);
    }
}

bool AtomicFile::Begin() {
    if (failed_) {
        return false;
    }
    // A temporary file left by an earlier failed save (or a link there) is
    // removed; a folder is not, and then the creation below fails.
    files_.Remove(tempPath_);
    fd_ = files_.CreateNew(tempPath_);
    if (fd_ < 0) {
        const int error = errno;
        return Fail("cannot create", tempPath_, error);
    }
    return true;
}

bool AtomicFile::Append(std::string_view data) {
    if (failed_ || fd_ < 0) {
        return false;
    }
    while (!data.empty()) {
        const ssize_t written = files_.Write(fd_, data.data(), data.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            return Fail("cannot write", tempPath_, error);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (failed_ || fd_ < 0) {
        return false;
    }
    if (files_.Sync(fd_) != 0) {
        const int error = errno;
        return Fail("cannot sync", tempPath_, error);
    }
    const int fd = std::exchange(fd_, -1);
    if (files_.Close(fd) != 0) {
        const int error = errno;
        files_.Remove(tempPath_);
        return Fail("cannot close", tempPath_, error);
    }
    if (files_.Rename(tempPath_, path_) != 0) {
        const int error = errno;
        files_.Remove(tempPath_);
        return Fail("cannot rename the new file over", path_, error);
    }
    // The new file is complete in place; a failed folder sync only means the
    // rename may not yet be on the disk, so it does not fail the save.
    files_.SyncFolder(FolderOf(path_));
    return true;
}

bool ReplaceFile(FileLayer& files, const std::string& path, std::string_view contents, std::string& error) {
    AtomicFile file(files, path);
    if (file.Begin() && file.Append(contents) && file.Commit()) {
        return true;
    }
    error = file.Error();
    return false;
}
