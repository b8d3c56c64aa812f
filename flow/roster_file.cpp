/*
 * Loads the roster into memory and writes it back whole, with two flags guarding the stored
 * profiles. LockFolder sets lockedOut_, which makes Save refuse; Read sets backupPending_, which
 * makes the next Save copy the file before replacing it. The order is LockFolder, Read, then Save:
 * a Save with no LockFolder before it is not refused, and one with no Read before it makes no
 * backup.
 */
#include "flow/roster_file.h"

#include <iostream>
#include <utility>

#include "flow/atomic_file.h"
#include "flow/leftover_saves.h"
#include "flow/roster_backups.h"
#include "flow/whole_file.h"
#include "platform/debug_log.h"

RosterFile::RosterFile(std::string path, FileLayer& files) : path_(std::move(path)), files_(files) {}

void RosterFile::Log(const std::string& line) const {
    platform::WriteDebugLine("Roster \"" + path_ + "\": " + line);
}

void RosterFile::Tell(const std::string& line) const {
    const std::string said = "Roster \"" + path_ + "\": " + line;
    std::cerr << "Orvane: " << said << std::endl;
    platform::WriteDebugLine(said);
}

void RosterFile::ReportFailedSave(const std::string& reason) const {
    // Said where a player sees it as well: a save that fails leaves the
    // profiles of this run unsaved.
    Tell("not saved, the old file is kept: " + reason);
}

bool RosterFile::LockFolder() {
    lock_ = platform::FolderLock::Take(LockPath());
    lockedOut_ = !lock_.IsHeld();
    if (lockedOut_) {
        const bool other = lock_.GetStatus() == platform::FolderLock::Status::HeldByOther;
        Tell(lock_.Reason() + (other ? "; this game saves no profile, so that it loses none of the other game's"
                                     : "; this game cannot tell whether another one is running and saves no profile"));
        return false;
    }
    // Runs only under the lock, as a leftover could otherwise belong to a save that another game
    // is still writing.
    RemoveLeftoverSaves(files_, path_);
    return true;
}

Roster RosterFile::Read() {
    // A repeated Read must not inherit the verdict of an earlier one.
    backupPending_ = false;
    std::string text;
    std::string error;
    switch (ReadWholeFile(files_, path_, kMaxFileSize, text, error)) {
    case FileReadStatus::Missing:
        Log("no file yet; the roster starts empty");
        return {};
    case FileReadStatus::NotRegular:
        Log(error + ", not usable; the roster starts empty");
        return {};
    case FileReadStatus::Failed:
        // Unreadable now, but it may hold profiles: it must not be replaced
        // before it has been copied.
        Log(error + "; the roster starts empty");
        backupPending_ = true;
        return {};
    case FileReadStatus::TooLarge:
        Log("larger than " + std::to_string(kMaxFileSize) + " bytes; only the beginning is read");
        backupPending_ = true;
        break;
    case FileReadStatus::Read:
        break;
    }

    RosterParse parse = ParseRosterText(text);
    for (const std::string& problem : parse.problems) {
        Log(problem);
    }
    if (parse.damaged) {
        backupPending_ = true;
    }
    if (backupPending_) {
        // The name is only a forecast: Save asks NextPath again, so a copy added meanwhile shifts
        // the number.
        Log("kept " + std::to_string(parse.players.size()) + " players; the file will be copied to \"" +
            RosterBackups(files_, path_).NextPath() + "\" before it is rewritten");
    }
    // A member of a local is not moved implicitly, and a Roster of unique_ptr cannot be copied.
    return std::move(parse.players);
}

int RosterFile::Save(const Roster& roster) {
    if (lockedOut_) {
        Log("not saved: " + lock_.Reason());
        return -1;
    }
    std::string error;
    // The copy must succeed before ReplaceFile runs; when it fails the flag stays set, so the next
    // Save tries again.
    if (backupPending_) {
        const RosterBackups backups(files_, path_);
        const std::string backup = backups.NextPath();
        if (!CopyWholeFile(files_, path_, backup, error)) {
            ReportFailedSave("the damaged file could not be copied to \"" + backup + "\" first: " + error);
            return -1;
        }
        // Cleared before the rewrite: if ReplaceFile then fails, the old file is already copied
        // and a later Save makes no second backup.
        backupPending_ = false;
        // Said where a player sees it: the players the damage dropped are
        // in that file only.
        Tell("the damaged file as it was read is kept as \"" + backup + "\"");
        // Pruned only once the new copy exists: with ten there and one added, the lowest number
        // goes.
        backups.RemoveOldest();
    }
    std::vector<std::string> problems;
    const std::string text = FormatRosterText(roster, problems);
    for (const std::string& problem : problems) {
        Log(problem);
    }
    if (!ReplaceFile(files_, path_, text, error)) {
        ReportFailedSave(error);
        return -1;
    }
    return 0;
}
