#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/atomic_file.h"
#include "flow/roster_file.h"
#include "platform/debug_log.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names of the files a save may have left beside the roster.
std::string TemporaryFiles() {
    std::string names;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos) {
            names += name + " ";
        }
    }
    return names;
}

unsigned PermissionsOf(const char* path) {
    struct stat status {};
    EXPECT_EQ(stat(path, &status), 0) << path;
    return static_cast<unsigned>(status.st_mode) & 07777u;
}

Roster TwoPlayers() {
    Roster roster;
    roster.push_back(std::make_unique<Player>("ann"));
    roster.push_back(std::make_unique<Player>("bo b"));
    roster[0]->RecordPuzzleScore(1234);
    roster[1]->SetTutoFlag(TutoFlag::TutoStacksLine, false);
    return roster;
}

// The system's files, with one operation made to fail for files whose name
// starts with a given prefix.
class FaultyFiles : public FileLayer {
public:
    enum class Fault { None, Write, ShortThenWrite, Sync, Close, Rename };

    Fault fault = Fault::None;
    std::string prefix = "Orvane.ply.tmp.";

    int CreateNew(const std::string& path) override {
        const int fd = FileLayer::CreateNew(path);
        if (fd >= 0) {
            paths_[fd] = path;
        }
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Hits(fd, Fault::Write)) {
            errno = ENOSPC;
            return -1;
        }
        if (Hits(fd, Fault::ShortThenWrite)) {
            // Half of the text reaches the file, then the disk is full.
            if (!shortWritten_) {
                shortWritten_ = true;
                return FileLayer::Write(fd, data, size / 2);
            }
            errno = ENOSPC;
            return -1;
        }
        return FileLayer::Write(fd, data, size);
    }
    int Sync(int fd) override {
        if (Hits(fd, Fault::Sync)) {
            errno = EIO;
            return -1;
        }
        return FileLayer::Sync(fd);
    }
    int Close(int fd) override {
        const bool fail = Hits(fd, Fault::Close);
        paths_.erase(fd);
        const int result = FileLayer::Close(fd);
        if (fail) {
            errno = EIO;
            return -1;
        }
        return result;
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (fault == Fault::Rename && from.starts_with(prefix)) {
            errno = EXDEV;
            return -1;
        }
        return FileLayer::Rename(from, to);
    }

private:
    bool Hits(int fd, Fault kind) const {
        const auto it = paths_.find(fd);
        return fault == kind && it != paths_.end() && it->second.starts_with(prefix);
    }

    std::map<int, std::string> paths_;
    bool shortWritten_ = false;
};

class RosterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    }
    void TearDown() override { platform::CloseDebugLog(); }

    std::string Log() {
        platform::FlushDebugLog();
        return ReadText("Debug.txt");
    }

    // A roster file on disk, as a previous run saved it.
    std::string SaveOldFile() {
        RosterFile file;
        EXPECT_EQ(file.Save(TwoPlayers()), 0);
        return ReadText(kRosterFileName);
    }

    ScopedRandomSource random_{FixedSequence(17)};
    TempWorkdir workdir_{TempWorkdir::DataLink::None};
};

TEST_F(RosterFileTest, MissingFileGivesAnEmptyRosterAndSaveCreatesIt) {
    RosterFile file;
    EXPECT_TRUE(file.Read().empty());
    EXPECT_FALSE(file.IsBackupPending());
    const Roster roster = TwoPlayers();
    EXPECT_EQ(file.Save(roster), 0);
    EXPECT_EQ(TemporaryFiles(), "");
    EXPECT_FALSE(fs::exists("Orvane.ply.bak"));

    RosterFile again;
    const Roster read = again.Read();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(*read[0] == *roster[0]);
    EXPECT_TRUE(*read[1] == *roster[1]);
    EXPECT_FALSE(again.IsBackupPending());
}

TEST_F(RosterFileTest, PlayerWithAnUnreadableNameIsSavedRepairedAndLogged) {
    Roster roster;
    roster.push_back(std::make_unique<Player>("end"));
    roster[0]->RecordMonstersScore(77);
    RosterFile file;
    EXPECT_EQ(file.Save(roster), 0);
    EXPECT_NE(Log().find("player \"end\" is saved as \"player\""), std::string::npos);
    const Roster read = RosterFile().Read();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetName(), "player");
    EXPECT_EQ(read[0]->GetMonstersLevel(), 1);
}

TEST_F(RosterFileTest, DamagedFileIsCopiedToTheBackupBeforeItsFirstRewrite) {
    std::string damaged = SaveOldFile();
    damaged.resize(damaged.size() - 30);  // the second player is cut short
    WriteText(kRosterFileName, damaged);

    RosterFile file;
    const Roster read = file.Read();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetName(), "ann");
    EXPECT_TRUE(file.IsBackupPending());
    EXPECT_NE(Log().find("Orvane.ply.bak"), std::string::npos);

    EXPECT_EQ(file.Save(read), 0);
    EXPECT_EQ(ReadText("Orvane.ply.bak"), damaged);
    EXPECT_FALSE(file.IsBackupPending());
    EXPECT_EQ(RosterFile().Read().size(), 1u);
    // Later saves leave the backup alone.
    fs::remove("Orvane.ply.bak");
    EXPECT_EQ(file.Save(read), 0);
    EXPECT_FALSE(fs::exists("Orvane.ply.bak"));
}

TEST_F(RosterFileTest, FileOverTheSizeLimitIsReadInPartAndKept) {
    std::string text = SaveOldFile();
    const std::string original = text + std::string(RosterFile::kMaxFileSize, '\n');
    WriteText(kRosterFileName, original);
    RosterFile file;
    EXPECT_EQ(file.Read().size(), 2u);
    EXPECT_TRUE(file.IsBackupPending());
    EXPECT_EQ(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText("Orvane.ply.bak"), original);
}

TEST_F(RosterFileTest, FolderOrFifoInPlaceOfTheFileReadsAsEmpty) {
    fs::create_directory(kRosterFileName);
    RosterFile folder;
    EXPECT_TRUE(folder.Read().empty());
    EXPECT_NE(folder.Save(TwoPlayers()), 0);
    EXPECT_TRUE(fs::is_directory(kRosterFileName));
    EXPECT_EQ(TemporaryFiles(), "");
    fs::remove(kRosterFileName);

    ASSERT_EQ(mkfifo(kRosterFileName, 0600), 0);
    RosterFile fifo;
    EXPECT_TRUE(fifo.Read().empty());  // returns at once, no writer needed
    EXPECT_FALSE(fifo.IsBackupPending());
}

TEST_F(RosterFileTest, FailedSavesLeaveTheOldFileByteIdentical) {
    using Fault = FaultyFiles::Fault;
    const Fault faults[] = {Fault::Write, Fault::ShortThenWrite, Fault::Sync, Fault::Close, Fault::Rename};
    const std::string old = SaveOldFile();
    for (Fault fault : faults) {
        FaultyFiles files;
        files.fault = fault;
        RosterFile file(kRosterFileName, files);
        Roster changed = TwoPlayers();
        changed[0]->RecordStacksScore(999);
        EXPECT_NE(file.Save(changed), 0) << static_cast<int>(fault);
        EXPECT_EQ(ReadText(kRosterFileName), old) << static_cast<int>(fault);
        EXPECT_EQ(TemporaryFiles(), "") << static_cast<int>(fault);
    }
    EXPECT_NE(Log().find("not saved, the old file is kept"), std::string::npos);
}

// A save's temporary file is its own: what another game (or a crashed save,
// or anyone) left at a name it would take is stepped over, never removed,
// renamed or written through.
TEST_F(RosterFileTest, NamesTakenByOthersAreLeftAlone) {
    const std::string own = "Orvane.ply.tmp." + std::to_string(getpid());
    WriteText(own, "another game's save in progress");
    fs::create_directory(own + ".1");
    WriteText("elsewhere", "keep me");
    fs::create_symlink("elsewhere", own + ".2");
    RosterFile file;
    EXPECT_EQ(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText(own), "another game's save in progress");
    EXPECT_TRUE(fs::is_directory(own + ".1"));
    EXPECT_TRUE(fs::is_symlink(own + ".2"));
    EXPECT_EQ(ReadText("elsewhere"), "keep me");
    EXPECT_EQ(RosterFile().Read().size(), 2u);
}

// Two games in one folder saving at once: neither removes the other's file,
// so both saves succeed and the later rename wins whole.
TEST_F(RosterFileTest, TwoSavesAtOnceEachKeepTheirOwnFile) {
    AtomicFile first(FileLayer::System(), kRosterFileName);
    ASSERT_TRUE(first.Begin());
    ASSERT_TRUE(first.Append("first save, "));
    std::string error;
    EXPECT_TRUE(ReplaceFile(FileLayer::System(), kRosterFileName, "second save", error)) << error;
    EXPECT_EQ(ReadText(kRosterFileName), "second save");
    ASSERT_TRUE(first.Append("written whole"));
    EXPECT_TRUE(first.Commit()) << first.Error();
    EXPECT_EQ(ReadText(kRosterFileName), "first save, written whole");
    EXPECT_EQ(TemporaryFiles(), "");
}

TEST_F(RosterFileTest, SaveKeepsThePermissionBitsOfTheFileItReplaces) {
    const mode_t oldMask = umask(022);
    for (unsigned mode : {0600u, 0640u, 0604u, 0666u, 0400u}) {
        SCOPED_TRACE(mode);
        SaveOldFile();
        fs::permissions(kRosterFileName, static_cast<fs::perms>(mode));
        EXPECT_EQ(RosterFile().Save(TwoPlayers()), 0);
        EXPECT_EQ(PermissionsOf(kRosterFileName), mode);
        fs::remove(kRosterFileName);
    }
    // A new file has the usual permissions.
    EXPECT_EQ(RosterFile().Save(TwoPlayers()), 0);
    EXPECT_EQ(PermissionsOf(kRosterFileName), 0644u);

    // The backup of a damaged private file is as private as the file.
    WriteText(kRosterFileName, SaveOldFile() + "trailing");
    fs::permissions(kRosterFileName, static_cast<fs::perms>(0600));
    RosterFile damaged;
    damaged.Read();
    EXPECT_EQ(damaged.Save(TwoPlayers()), 0);
    EXPECT_EQ(PermissionsOf("Orvane.ply.bak"), 0600u);
    EXPECT_EQ(PermissionsOf(kRosterFileName), 0600u);
    umask(oldMask);
}

TEST_F(RosterFileTest, EachFailedSaveIsSaidOnStderrAndInTheLog) {
    const std::string old = SaveOldFile();
    FaultyFiles files;
    files.fault = FaultyFiles::Fault::Write;
    RosterFile file(kRosterFileName, files);
    ::testing::internal::CaptureStderr();
    EXPECT_NE(file.Save(TwoPlayers()), 0);
    EXPECT_NE(file.Save(TwoPlayers()), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string line = "Roster \"Orvane.ply\": not saved, the old file is kept: cannot write \"Orvane.ply.tmp.";
    const std::string reason = std::strerror(ENOSPC);
    for (const std::string& where : {said, Log()}) {
        SCOPED_TRACE(where);
        const std::size_t first = where.find(line);
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(where.find(line, first + 1), std::string::npos) << "said again at the second failure";
        EXPECT_NE(where.find(reason, first), std::string::npos);
    }
    EXPECT_EQ(ReadText(kRosterFileName), old);
}

TEST_F(RosterFileTest, ReadOnlyFolderFailsTheSave) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const std::string old = SaveOldFile();
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
    RosterFile file;
    const int result = file.Save(TwoPlayers());
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(result, 0);
    EXPECT_EQ(ReadText(kRosterFileName), old);
}

// Without its backup the damaged file is not replaced: the save fails and is
// tried again, backup first, next time.
TEST_F(RosterFileTest, FailedBackupFailsTheSave) {
    const std::string damaged = SaveOldFile() + "trailing";
    WriteText(kRosterFileName, damaged);
    FaultyFiles files;
    files.fault = FaultyFiles::Fault::Write;
    files.prefix = "Orvane.ply.bak.tmp.";
    RosterFile file(kRosterFileName, files);
    EXPECT_EQ(file.Read().size(), 2u);
    ASSERT_TRUE(file.IsBackupPending());
    EXPECT_NE(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText(kRosterFileName), damaged);
    EXPECT_TRUE(file.IsBackupPending());
    EXPECT_FALSE(fs::exists("Orvane.ply.bak"));

    files.fault = FaultyFiles::Fault::None;
    EXPECT_EQ(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText("Orvane.ply.bak"), damaged);
}

}  // namespace
