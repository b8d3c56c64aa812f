#pragma once

// "Orvane.ply" in the working directory: read once when the game starts and
// rewritten whole by every roster save. A save never leaves a half-written
// file: it replaces the file atomically or leaves it as it was. When the file
// read at start had parts that could not be read back, it is first copied to
// "Orvane.ply.bak", so that the rewrite destroys no profile silently.

#include <cstddef>
#include <string>

#include "flow/file_layer.h"
#include "flow/roster_format.h"
#include "flow/roster_text.h"

class RosterFile {
public:
    explicit RosterFile(std::string path = kRosterFileName, FileLayer& files = FileLayer::System());

    // Every complete, valid player of the file, in file order; an empty
    // roster when there is no readable file. Never fails.
    Roster Read();

    // 0 when the file now holds the roster; non-zero (the old file kept
    // whole) when it could not be written. Each failure is one line, naming
    // the file and the reason, on stderr and in the debug log.
    int Save(const Roster& roster);

    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }
    // true while the file read at start still has to be kept as the backup.
    bool IsBackupPending() const { return backupPending_; }

    // A roster file is tiny (a full player is about 3 KB); anything beyond
    // this is not read.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

private:
    void Log(const std::string& line) const;
    void ReportFailedSave(const std::string& reason) const;

    std::string path_;
    FileLayer& files_;
    bool backupPending_ = false;
};
