#pragma once

// Replaces a file whole or not at all. The new contents go to a temporary
// file of this save's own beside it (path + ".tmp." + process id, with a
// number added when that name is taken), created exclusively, flushed to the
// disk and then renamed over the file; until that rename the old file is
// untouched, and on any failure the temporary file is removed and the old
// file stays as it was. A save touches no file but the one it created, so
// two games saving in one folder never remove or rename each other's. The
// new file keeps the permission bits of the file it replaces.

#include <string>
#include <string_view>

#include "flow/file_layer.h"

class AtomicFile {
public:
    // The new file takes the permission bits of `permissionsFrom` (by
    // default the file it replaces) when that exists, else the defaults.
    AtomicFile(FileLayer& files, std::string path, std::string permissionsFrom = {});
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each step returns false on failure, after which Error() says what
    // failed and every later step fails too.
    bool Begin();
    bool Append(std::string_view data);
    bool Commit();

    const std::string& Error() const { return error_; }

private:
    // How many taken names a save steps over before it gives up.
    static constexpr int kMaxNameTries = 100;

    bool Fail(const std::string& what, const std::string& path, int error);
    bool CreateTemporaryFile();
    void Abandon();

    FileLayer& files_;
    std::string path_;
    std::string permissionsFrom_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Writes `contents` as the whole new file at `path`; false and `error` set on
// failure, the old file being left as it was.
bool ReplaceFile(FileLayer& files, const std::string& path, std::string_view contents, std::string& error);
