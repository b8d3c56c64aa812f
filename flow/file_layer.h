#pragma once

// The few file operations the roster needs, behind one interface so that
// tests can make any of them fail. The system layer is POSIX: descriptors,
// fsync and an atomic rename.

#include <cstddef>
#include <string>
#include <sys/types.h>

class FileLayer {
public:
    virtual ~FileLayer() = default;

    // The process's real files.
    static FileLayer& System();

    // Opens for reading without blocking (a FIFO in place of a file must not
    // hang the start). -1 with errno set on failure.
    virtual int OpenForReading(const std::string& path);
    // true when the open descriptor is a regular file.
    virtual bool IsRegularFile(int fd);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    // Creates a new file, failing when anything (file, folder, link) is there.
    virtual int CreateNew(const std::string& path);
    // The permission bits of the regular file at the path (a link is
    // followed); false when there is none.
    virtual bool GetPermissions(const std::string& path, unsigned& mode);
    virtual int SetPermissions(int fd, unsigned mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    // Removes a file or a link, never a folder.
    virtual int Remove(const std::string& path);
    // Makes a rename in the folder durable.
    virtual int SyncFolder(const std::string& folder);
};
