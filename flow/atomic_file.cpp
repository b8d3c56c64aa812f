/*
 * Writes a file through a temporary one in the order Begin, any number of Append calls, Commit. An
 * fd_ of 0 or more means that a temporary file is open and this object's to remove; Append and
 * Commit refuse to run without it. Errors go through Fail, which sets failed_ for good, and the
 * destructor drops whatever was not committed.
 */
#include "flow/atomic_file.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

AtomicFile::AtomicFile(FileLayer& files, std::string path, std::string permissionsFrom)
    : files_(files), path_(std::move(path)), permissionsFrom_(std::move(permissionsFrom)) {
    if (permissionsFrom_.empty()) {
        permissionsFrom_ = path_;
    }
}

AtomicFile::~AtomicFile() {
    Abandon();
}

// Takes the error number as an argument because closing and removing files can change errno.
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

bool AtomicFile::CreateTemporaryFile() {
    // Another save's file, a folder or a link at a name is never touched:
    // the next name is tried.
    const std::string base = path_ + ".tmp." + std::to_string(::getpid());
    // For path "save" and process 812 the names run save.tmp.812, save.tmp.812.1 and so on up to
    // save.tmp.812.99.
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        tempPath_ = attempt == 0 ? base : base + "." + std::to_string(attempt);
        fd_ = files_.CreateNew(tempPath_);
        if (fd_ >= 0) {
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const int error = errno;
    return Fail("cannot create", tempPath_, error);
}

bool AtomicFile::Begin() {
    if (failed_) {
        return false;
    }
    unsigned mode = 0;
    const bool keepMode = files_.GetPermissions(permissionsFrom_, mode);
    if (!CreateTemporaryFile()) {
        return false;
    }
    // Set on the descriptor, so that the process's umask cannot narrow it.
    if (keepMode && files_.SetPermissions(fd_, mode) != 0) {
        const int error = errno;
        return Fail("cannot set the permissions of", tempPath_, error);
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
            // A write of 0 bytes sets no errno; reporting a full disk ends a loop that might
            // otherwise never finish.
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
    // Before the rename, so that the final name does not come to point at contents still missing
    // from the disk.
    if (files_.Sync(fd_) != 0) {
        const int error = errno;
        return Fail("cannot sync", tempPath_, error);
    }
    // Given up before Close, because a descriptor must not be closed twice even when Close fails;
    // Abandon then does nothing, so the failure paths below remove the file themselves.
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
