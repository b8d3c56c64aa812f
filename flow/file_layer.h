#pragma once

// The few file operations the roster needs, behind one interface so that
// tests can make any of them fail. The system layer is POSIX: descriptors,
// fsync and an atomic rename.

#include <sys/types.h>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/regular_file.h"

class FileLayer {
public:
    virtual ~FileLayer() = default;

    // The process's real files.
    static FileLayer& System();

    // Opens the regular file at the path for reading, as the game opens
    // every file it reads: without blocking, anything else refused.
    virtual platform::RegularFile OpenForReading(const std::string& path);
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
    // The names of everything in the folder; empty when it cannot be read.
    virtual std::vector<std::string> ListFolder(const std::string& folder);
};

// The folder of a path ("." for a bare name) and the name in it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// The path of a name in a folder, the way FolderOf and NameOf split it.
std::string PathIn(const std::string& folder, const std::string& name);
