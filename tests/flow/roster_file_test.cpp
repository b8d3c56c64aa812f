#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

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
    void SetUp() override { ASSERT_TRUE(platform::OpenDebugLog("Debug.txt")); }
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

// Whatever stands in the file's place, the read returns at once, names it
// in the log and keeps no backup of it; the save then puts a file there,
// except in a folder's place.
TEST_F(RosterFileTest, SpecialFilesInPlaceOfTheFileAreNamedAndReadAsEmpty) {
    struct Case {
        const char* kind;
        const char* reason;
        void (*make)();
        bool saved;
    };
    const Case cases[] = {
        {"fifo", "not a regular file but a FIFO", [] { ASSERT_EQ(mkfifo(kRosterFileName, 0600), 0); }, true},
        {"folder", "not a regular file but a folder", [] { fs::create_directory(kRosterFileName); }, false},
        {"zero", "not a regular file but a character device", [] { fs::create_symlink("/dev/zero", kRosterFileName); },
         true},
        {"null", "not a regular file but a character device", [] { fs::create_symlink("/dev/null", kRosterFileName); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make();
        RosterFile file;
        EXPECT_TRUE(file.Read().empty());
        EXPECT_FALSE(file.IsBackupPending());
        EXPECT_NE(Log().find("Roster \"Orvane.ply\": " + std::string(c.reason) + ", not usable"), std::string::npos)
            << Log();
        EXPECT_EQ(file.Save(TwoPlayers()) == 0, c.saved);
        EXPECT_EQ(RosterFile().Read().size(), c.saved ? 2u : 0u);
        EXPECT_EQ(TemporaryFiles(), "");
        EXPECT_FALSE(fs::exists("Orvane.ply.bak"));
        fs::remove(kRosterFileName);
    }
}

// A player dropped by one damage is still in a file after the next: each
// damaged original gets a backup of its own, and each is named on stderr and
// in the log.
TEST_F(RosterFileTest, TwoDamagesInARowKeepBothDamagedFiles) {
    const std::string whole = SaveOldFile();
    const std::string first = whole.substr(0, whole.size() - 30);
    const std::string second = whole + "a damaged tail";
    std::string said;
    for (const std::string& damaged : {first, second}) {
        WriteText(kRosterFileName, damaged);
        RosterFile file;
        const Roster read = file.Read();
        ASSERT_TRUE(file.IsBackupPending());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(file.Save(read), 0);
        said += ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(ReadText("Orvane.ply.bak"), first);
    EXPECT_EQ(ReadText("Orvane.ply.bak.2"), second);
    for (const std::string& where : {said, Log()}) {
        SCOPED_TRACE(where);
        EXPECT_NE(where.find("the damaged file as it was read is kept as \"Orvane.ply.bak\""), std::string::npos);
        EXPECT_NE(where.find("the damaged file as it was read is kept as \"Orvane.ply.bak.2\""), std::string::npos);
    }
    // The read names the copy that the save will make.
    WriteText(kRosterFileName, first);
    RosterFile third;
    third.Read();
    EXPECT_NE(Log().find("the file will be copied to \"Orvane.ply.bak.3\""), std::string::npos) << Log();
}

// At most ten copies are kept; the lowest numbers, the oldest, go first, and
// a number freed by that is never taken again.
TEST_F(RosterFileTest, BackupsAreBoundedTheOldestGoingFirst) {
    WriteText("Orvane.ply.bak", "copy 1");
    for (int n = 2; n <= 10; ++n) {
        WriteText("Orvane.ply.bak." + std::to_string(n), "copy " + std::to_string(n));
    }
    WriteText("Orvane.ply.bak.07", "not one of the copies");
    WriteText("Orvane.ply.bak.x", "not one of the copies");
    const std::string damaged = SaveOldFile() + "trailing";
    for (int next = 11; next <= 12; ++next) {
        SCOPED_TRACE(next);
        WriteText(kRosterFileName, damaged);
        RosterFile file;
        file.Read();
        EXPECT_EQ(file.Save(TwoPlayers()), 0);
        EXPECT_EQ(ReadText("Orvane.ply.bak." + std::to_string(next)), damaged);
    }
    EXPECT_FALSE(fs::exists("Orvane.ply.bak"));
    EXPECT_FALSE(fs::exists("Orvane.ply.bak.2"));
    for (int n = 3; n <= 10; ++n) {
        EXPECT_EQ(ReadText("Orvane.ply.bak." + std::to_string(n)), "copy " + std::to_string(n));
    }
    EXPECT_TRUE(fs::exists("Orvane.ply.bak.07"));
    EXPECT_TRUE(fs::exists("Orvane.ply.bak.x"));

    fs::remove("Orvane.ply.bak.12");
    WriteText(kRosterFileName, damaged);
    RosterFile again;
    again.Read();
    EXPECT_EQ(again.Save(TwoPlayers()), 0);
    EXPECT_TRUE(fs::exists("Orvane.ply.bak.12"));
    EXPECT_EQ(ReadText("Orvane.ply.bak.11"), damaged);
}

// One game holds the folder: a second one reads the roster, says on stderr
// and in the log why it will not write it, and leaves the file as it is;
// once the first is gone the lock is free again.
TEST_F(RosterFileTest, ASecondGameInTheFolderNeverWritesTheRoster) {
    const std::string old = SaveOldFile();
    auto first = std::make_unique<RosterFile>();
    EXPECT_TRUE(first->LockFolder());
    EXPECT_FALSE(first->IsLockedOut());
    RosterFile second;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(second.LockFolder());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(second.IsLockedOut());
    const std::string line = "another game holds the lock file \"Orvane.ply.lock\"; this game saves no profile";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_NE(Log().find(line), std::string::npos) << Log();
    Roster read = second.Read();
    ASSERT_EQ(read.size(), 2u);
    read.push_back(std::make_unique<Player>("cy"));
    EXPECT_NE(second.Save(read), 0);
    EXPECT_EQ(ReadText(kRosterFileName), old);
    EXPECT_EQ(TemporaryFiles(), "");
    EXPECT_EQ(first->Save(TwoPlayers()), 0);

    first.reset();
    RosterFile third;
    EXPECT_TRUE(third.LockFolder());
    EXPECT_EQ(third.Save(read), 0);
    EXPECT_EQ(RosterFile().Read().size(), 3u);
}

// A lock that cannot be taken proves nothing about other games: the game
// says why and writes nothing, as when another game holds it.
TEST_F(RosterFileTest, ALockFileThatCannotBeLockedKeepsTheRosterAsItIs) {
    struct Case {
        const char* kind;
        const char* reason;
        void (*make)();
    };
    const Case cases[] = {
        {"folder", "cannot be opened", [] { fs::create_directory("Orvane.ply.lock"); }},
        {"fifo", "is not a regular file", [] { ASSERT_EQ(mkfifo("Orvane.ply.lock", 0600), 0); }},
        {"link", "cannot be opened", [] { fs::create_symlink("elsewhere", "Orvane.ply.lock"); }},
    };
    const std::string old = SaveOldFile();
    WriteText("elsewhere", "keep me");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make();
        RosterFile file;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(file.LockFolder());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the lock file \"Orvane.ply.lock\" " + std::string(c.reason)), std::string::npos) << said;
        EXPECT_NE(said.find("cannot tell whether another one is running and saves no profile"), std::string::npos);
        EXPECT_NE(file.Save(TwoPlayers()), 0);
        EXPECT_EQ(ReadText(kRosterFileName), old);
        fs::remove("Orvane.ply.lock");
    }
    EXPECT_EQ(ReadText("elsewhere"), "keep me");
}

// The lock is the system's: a game killed while it holds the folder leaves
// no lock behind. The other game is a real second process here.
TEST_F(RosterFileTest, TheLockOfAKilledProcessIsFreeAtOnce) {
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        RosterFile file;
        const char held = file.LockFolder() ? 'y' : 'n';
        (void)!write(taken[1], &held, 1);
        for (;;) {
            pause();  // until killed
        }
    }
    close(taken[1]);
    char held = 0;
    ASSERT_EQ(read(taken[0], &held, 1), 1);  // the holder has the lock now
    close(taken[0]);
    EXPECT_EQ(held, 'y');
    {
        ::testing::internal::CaptureStderr();
        RosterFile second;
        EXPECT_FALSE(second.LockFolder());
        ::testing::internal::GetCapturedStderr();
    }
    ASSERT_EQ(kill(holder, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    RosterFile after;
    EXPECT_TRUE(after.LockFolder());
    EXPECT_EQ(after.Save(TwoPlayers()), 0);
}

// The temporary files of saves whose process is gone are removed by the
// game that holds the folder, and only by it; those of a running process,
// and every other name, stay.
TEST_F(RosterFileTest, TheHolderRemovesWhatKilledSavesLeft) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string running = std::to_string(getppid());
    const std::string leftovers[] = {"Orvane.ply.tmp." + dead, "Orvane.ply.tmp." + dead + ".3",
                                     "Orvane.ply.bak.tmp." + dead, "Orvane.ply.bak.4.tmp." + dead};
    const std::string kept[] = {"Orvane.ply.tmp." + running, "Orvane.ply.tmp." + dead + "x",
                                "Orvane.ply.old.tmp." + dead, "Other.ply.tmp." + dead, "Orvane.ply.tmp."};
    for (const std::string& name : leftovers) {
        WriteText(name, "half a save");
    }
    for (const std::string& name : kept) {
        WriteText(name, "not ours to remove");
    }
    fs::create_directory("Orvane.ply.tmp." + dead + ".1");

    auto holder = std::make_unique<RosterFile>();
    ASSERT_TRUE(holder->LockFolder());
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(fs::exists(name)) << name;
        EXPECT_NE(Log().find("removed \"" + name + "\", left by a save that never ended"), std::string::npos) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(ReadText(name), "not ours to remove") << name;
    }
    EXPECT_TRUE(fs::is_directory("Orvane.ply.tmp." + dead + ".1"));

    // A game that does not hold the folder removes nothing.
    WriteText(leftovers[0], "half a save");
    RosterFile second;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(second.LockFolder());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(leftovers[0]));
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
