#pragma once

// Replaces a file whole or not at all. The new contents go to a temporary
// file beside it (path + ".tmp"), are flushed to the disk and then renamed
// over the file; until that rename the old file is untouched, and on any
// failure the temporary file is removed and the old file stays as it was.

#include <string>
#include <string_view>

#include "flow/file_layer.h"

class AtomicFile {
public:
    AtomicFile(FileLayer& files, std::string path);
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
    bool Fail(const std::string& what, const std::string& path, int error);
    void Abandon();

    FileLayer& files_;
    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Writes `contents` as the whole new file at `path`; false and `error` set on
// failure, the old file being left as it was.
bool ReplaceFile(FileLayer& files, const std::string& path, std::string_view contents, std::string& error);
