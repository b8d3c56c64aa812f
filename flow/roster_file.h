#pragma once

// "Orvane.ply" in the working directory: read once when the game starts and
// rewritten whole by every roster save. A save never leaves a half-written
// file: it replaces the file atomically or leaves it as it was. When the file
// read at start had parts that could not be read back, it is first copied to
// a backup of its own beside it (RosterBackups), so that the rewrite destroys
// no profile silently.
//
// Each game rewrites the whole roster it read, so two games in one folder
// would drop each other's new players: the game locks the folder first
// (LockFolder), and one that cannot writes nothing.

#include <cstddef>
#include <string>

#include "flow/file_layer.h"
#include "flow/roster_format.h"
#include "flow/roster_text.h"
#include "platform/folder_lock.h"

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

    // Takes the lock of the roster's folder (LockPath) for as long as this
    // object lives, before the first Read and Save. Held: true, and the
    // files left by killed saves are removed. Not held (another game has it,
    // or it cannot be taken): false, said on stderr and in the log, and
    // every later Save writes nothing and fails.
    bool LockFolder();
    // true after a LockFolder that did not get the lock.
    bool IsLockedOut() const { return lockedOut_; }

    const std::string& Path() const { return path_; }
    std::string LockPath() const { return path_ + ".lock"; }
    // true while the file read at start still has to be kept as a backup.
    bool IsBackupPending() const { return backupPending_; }

    // A roster file is tiny (a full player is about 3 KB); anything beyond
    // this is not read.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

private:
    void Log(const std::string& line) const;
    // Says a line where a player sees it: on stderr and in the debug log.
    void Tell(const std::string& line) const;
    void ReportFailedSave(const std::string& reason) const;

    std::string path_;
    FileLayer& files_;
    bool backupPending_ = false;
    platform::FolderLock lock_;
    bool lockedOut_ = false;
};
