#pragma once

// Reading a file whole, safely: only a regular file is read (a folder, FIFO
// or device in its place is refused without blocking) and never more than a
// given number of bytes.

#include <cstddef>
#include <string>

#include "flow/file_layer.h"

enum class FileReadStatus {
    Read,        // the whole file is in `contents`
    Missing,     // no file at the path
    NotRegular,  // a folder, FIFO, device or the like; `error` says which
    TooLarge,    // `contents` holds the first `limit` bytes only
    Failed,      // could not be opened or read; `error` says why
};

FileReadStatus ReadWholeFile(FileLayer& files, const std::string& path, std::size_t limit, std::string& contents,
                             std::string& error);

// Copies the regular file at `from` whole to `to` through AtomicFile. A
// missing source, or one that is not a regular file, has nothing to keep and
// counts as done.
bool CopyWholeFile(FileLayer& files, const std::string& from, const std::string& to, std::string& error);
