#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/roster_file.h"
#include "platform/debug_log.h"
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

Roster TwoPlayers() {
    Roster roster;
    roster.push_back(std::make_unique<Player>("ann"));
    roster.push_back(std::make_unique<Player>("bo b"));
    roster[0]->RecordPuzzleScore(1234);
    roster[1]->SetTutoFlag(TutoFlag::TutoStacksLine, false);
    return roster;
}

// The system's files, with one operation made to fail for files whose name
// ends with a given suffix.
class FaultyFiles : public FileLayer {
public:
    enum class Fault { None, Write, ShortThenWrite, Sync, Close, Rename };

    Fault fault = Fault::None;
    std::string suffix = ".ply.tmp";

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
        if (fault == Fault::Rename && from.ends_with(suffix)) {
            errno = EXDEV;
            return -1;
        }
        return FileLayer::Rename(from, to);
    }

private:
    bool Hits(int fd, Fault kind) const {
        const auto it = paths_.find(fd);
        return fault == kind && it != paths_.end() && it->second.ends_with(suffix);
    }

    std::map<int, std::string> paths_;
    bool shortWritten_ = false;
};

class RosterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        srand(17);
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

    TempWorkdir workdir_{TempWorkdir::DataLink::None};
};

TEST_F(RosterFileTest, MissingFileGivesAnEmptyRosterAndSaveCreatesIt) {
    RosterFile file;
    EXPECT_TRUE(file.Read().empty());
    EXPECT_FALSE(file.IsBackupPending());
    const Roster roster = TwoPlayers();
    EXPECT_EQ(file.Save(roster), 0);
    EXPECT_FALSE(fs::exists("Orvane.ply.tmp"));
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
    EXPECT_FALSE(fs::exists("Orvane.ply.tmp"));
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
        EXPECT_FALSE(fs::exists("Orvane.ply.tmp")) << static_cast<int>(fault);
    }
    EXPECT_NE(Log().find("not saved, the old file is kept"), std::string::npos);
}

TEST_F(RosterFileTest, TemporaryPathTakenByAFolderFailsTheSave) {
    const std::string old = SaveOldFile();
    fs::create_directory("Orvane.ply.tmp");
    RosterFile file;
    EXPECT_NE(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText(kRosterFileName), old);
    EXPECT_TRUE(fs::is_directory("Orvane.ply.tmp"));
    EXPECT_NE(Log().find("Orvane.ply.tmp"), std::string::npos);
}

// A temporary file left by a save that crashed is replaced, and a link there
// is never written through.
TEST_F(RosterFileTest, StaleTemporaryFileOrLinkIsReplaced) {
    WriteText("elsewhere", "keep me");
    fs::create_symlink("elsewhere", "Orvane.ply.tmp");
    RosterFile file;
    EXPECT_EQ(file.Save(TwoPlayers()), 0);
    EXPECT_EQ(ReadText("elsewhere"), "keep me");
    EXPECT_EQ(RosterFile().Read().size(), 2u);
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
    files.suffix = ".bak.tmp";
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
