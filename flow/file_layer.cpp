/*
 * Hands each file operation to its POSIX call or to the standard library and reports failure
 * through the return value. Nothing is retried, so short reads and writes are left to the caller,
 * who also closes any descriptor from CreateNew. The free functions at the end split and join
 * paths as plain text, without touching the disk.
 */
#include "flow/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <system_error>

FileLayer& FileLayer::System() {
    static FileLayer layer;
    return layer;
}

platform::RegularFile FileLayer::OpenForReading(const std::string& path) {
    return platform::RegularFile::Open(path);
}

ssize_t FileLayer::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

int FileLayer::CreateNew(const std::string& path) {
    // O_EXCL makes the existence check and the creation one atomic step; the umask still trims
    // 0666.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool FileLayer::GetPermissions(const std::string& path, unsigned& mode) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // Masks off the file type: 0100644 becomes 0644. On failure the caller's mode stays untouched.
    mode = static_cast<unsigned>(status.st_mode) & 07777u;
    return true;
}

int FileLayer::SetPermissions(int fd, unsigned mode) {
    return ::fchmod(fd, static_cast<mode_t>(mode));
}

ssize_t FileLayer::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileLayer::Sync(int fd) {
    return ::fsync(fd);
}

int FileLayer::Close(int fd) {
    return ::close(fd);
}

int FileLayer::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileLayer::Remove(const std::string& path) {
    return ::unlink(path.c_str());
}

int FileLayer::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    // Kept in a variable so that the descriptor is closed whether or not the sync worked.
    const int result = ::fsync(fd);
    ::close(fd);
    return result;
}

std::vector<std::string> FileLayer::ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error_code the iterator stops instead of throwing; a failure midway returns the
    // names gathered so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "/a" gives "/", since cutting at slash 0 would leave nothing; "a/b/c" gives "a/b".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathIn(const std::string& folder, const std::string& name) {
    return folder == "." ? name : folder + "/" + name;
}
