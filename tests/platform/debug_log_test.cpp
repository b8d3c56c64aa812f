/*
 * Checks what the debug log leaves on disk and what happens to it when the process ends. The tests
 * write Debug.txt in a temporary working directory and read it back as plain text. Exit tests run
 * their block in a child process, so the file and the exit code are what the parent can judge. The
 * other file tests share a fixture that flushes before reading and closes the log after each test,
 * since the log is one state for the whole process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/debug_log.h"
#include "tests/support/temp_workdir.h"

namespace {

// A file that is missing gives an empty string, just as an empty one does, so a comparison with
// expected text fails in both cases.
std::string ReadAll(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(QuickExit, FlushesAndClosesTheLogAndRunsTheHookOnce) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    EXPECT_EXIT(
        {
            platform::OpenDebugLog("Debug.txt");
            platform::WriteDebugLine("written just before the quit");
            platform::SetExitHook([] {
                // The hook still writes to the log, so it has to run before the log is closed; its
                // line comes after the one written earlier.
                platform::WriteDebugLine("hook ran");
                platform::RunExitHook();  // a hook ending up here again runs nothing
            });
            platform::QuickExit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll("Debug.txt"), "written just before the quit\nhook ran\n");
}

TEST(QuickExit, KeepsTheExitCode) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    // No log is opened and no hook is set here, so the exit must work without either.
    EXPECT_EXIT(platform::QuickExit(3), ::testing::ExitedWithCode(3), "");
}

TEST(QuickExit, AnExitFromElsewhereRunsTheHookAndFlushesTheLog) {
    // As when the X library ends the process on a lost display connection.
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    // The block calls neither QuickExit nor RunExitHook. Its line reaches the file only if an
    // ordinary std::exit leads to the hook while the log is still open.
    EXPECT_EXIT(
        {
            platform::OpenDebugLog("Debug.txt");
            platform::SetExitHook([] { platform::WriteDebugLine("saved on the way out"); });
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadAll("Debug.txt"), "saved on the way out\n");
}

class DebugLogTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the log is closed while workdir_ still exists.
    void TearDown() override { platform::CloseDebugLog(); }

    static std::string Written() {
        // Lines may still be in a buffer; without the flush the file could read short.
        platform::FlushDebugLog();
        return ReadAll("Debug.txt");
    }

    TempWorkdir workdir_{TempWorkdir::DataLink::None};
};

TEST_F(DebugLogTest, ALinkAtThePathIsReplacedAndWhatItNamesIsKept) {
    std::ofstream("Roster.txt") << "a file the link points at\n";
    std::filesystem::create_symlink("Roster.txt", "Debug.txt");
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLine("this run");
    EXPECT_FALSE(std::filesystem::is_symlink("Debug.txt"));
    EXPECT_EQ(Written(), "this run\n");
    EXPECT_EQ(ReadAll("Roster.txt"), "a file the link points at\n");

    // A link to a file that does not exist is not followed either.
    platform::CloseDebugLog();
    // The first half left a regular file under this name, and create_symlink fails if the path
    // exists.
    std::filesystem::remove("Debug.txt");
    std::filesystem::create_symlink("Created.txt", "Debug.txt");
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    EXPECT_FALSE(std::filesystem::exists("Created.txt"));
}

TEST_F(DebugLogTest, ASecondNameOfTheFileKeepsItsContents) {
    std::ofstream("Other.txt") << "kept\n";
    // Both names now lead to the same contents. Emptying the file in place would empty Other.txt
    // too, so its text surviving shows that Debug.txt became a new file.
    std::filesystem::create_hard_link("Other.txt", "Debug.txt");
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLine("this run");
    EXPECT_EQ(Written(), "this run\n");
    EXPECT_EQ(ReadAll("Other.txt"), "kept\n");
}

TEST_F(DebugLogTest, AFifoOrAFolderIsRefusedWithoutWaiting) {
    // Opening a FIFO for writing normally blocks until a reader comes, and none does here: a
    // waiting open would hang the test.
    ASSERT_EQ(mkfifo("Debug.txt", 0600), 0);
    EXPECT_FALSE(platform::OpenDebugLog("Debug.txt"));  // no reader is waited for
    std::filesystem::remove("Debug.txt");
    std::filesystem::create_directory("Debug.txt");
    EXPECT_FALSE(platform::OpenDebugLog("Debug.txt"));
    EXPECT_FALSE(platform::IsDebugLogOpen());
    // With no log open, a write must simply do nothing.
    platform::WriteDebugLine("dropped");
}

TEST(DebugLogEscapes, OnlyBytesOutsidePrintableAsciiAndValidUtf8AreEscaped) {
    struct Case {
        // A view carries its length, so an input can hold a zero byte. The sv suffix is needed for
        // that: a plain literal would end at "nul".
        std::string_view in;
        std::string_view out;
    };
    using namespace std::string_view_literals;
    // Valid UTF-8 is not enough to pass unescaped: C2 9B is the well-formed U+009B, but a control
    // character, while C2 A0 is U+00A0 and stays. The C1 literal is split because a \x escape
    // takes every hex digit after it, and would swallow the 1 of "1m".
    const Case cases[] = {
        {"Level 3 (mode 1)", "Level 3 (mode 1)"},
        {"Cellule ignorée à côté", "Cellule ignorée à côté"},
        {"\xE2\x82\xAC and \xF0\x9F\x98\x80", "\xE2\x82\xAC and \xF0\x9F\x98\x80"},  // three and four bytes
        {"tab\tnew\nline\r", "tab\\x09new\\x0Aline\\x0D"},
        {"nul\0byte"sv, "nul\\x00byte"},
        {"\x1B[2J\x7F", "\\x1B[2J\\x7F"},              // a terminal command and DEL
        {"\xFF\xFE", "\\xFF\\xFE"},                    // never in UTF-8
        {"cut \xC3", "cut \\xC3"},                     // a character cut short
        {"\xC3(", "\\xC3("},                           // a lead byte without its follower
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xC2\x9B"
         "1m",
         "\\xC2\\x9B"
         "1m"},                            // a C1 control (CSI)
        {"\xC2\xA0nbsp", "\xC2\xA0nbsp"},  // the first printable one after them
        {"\x80lone", "\\x80lone"},
    };
    for (const Case& c : cases) {
        // Names the case by its expected output, since the raw input may hold control characters.
        SCOPED_TRACE(std::string(c.out));
        EXPECT_EQ(platform::EscapeDebugText(c.in), c.out);
    }
}

TEST_F(DebugLogTest, LinesAreWrittenEscaped) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLine(std::string("roster name \"a\nb\xFF\""));
    // The newline inside the text is escaped and only the one ending the line is raw, so one call
    // cannot make two lines.
    EXPECT_EQ(Written(), "roster name \"a\\x0Ab\\xFF\"\n");
}

TEST_F(DebugLogTest, ARunWritesAtMostItsShareThenOneLineSaysTheRestIsDropped) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    const std::string line(999, 'x');  // 1000 bytes with its newline
    for (int i = 0; i < 3000; ++i) {
        platform::WriteDebugLine(line);
    }
    platform::WriteDebugLine("short");
    const std::string text = Written();
    // Whole division gives the number of full lines that fit. With a limit of 10500 it would be
    // 10, and the last full line would start at (10 - 1) * 1000 = 9000.
    const std::size_t kept = platform::kMaxDebugLogBytes / 1000;
    const std::size_t dropLine = text.find("the rest of this run's lines are dropped");
    ASSERT_NE(dropLine, std::string::npos);
    EXPECT_EQ(text.rfind(line + "\n"), (kept - 1) * 1000);
    EXPECT_EQ(text.find('\n', dropLine), text.size() - 1) << "the drop line is the last";
    // Once the drop line is written, even a line short enough to fit is left out.
    EXPECT_EQ(text.find("short"), std::string::npos);
    EXPECT_LT(text.size(), platform::kMaxDebugLogBytes + 200);

    // The next start has its full share again.
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLine("short");
    EXPECT_EQ(Written(), "short\n");
}

TEST_F(DebugLogTest, AKeyedLineIsWrittenOncePerRun) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    for (int i = 0; i < 3; ++i) {
        // The two keys alternate, so remembering just the latest one would write both lines three
        // times.
        platform::WriteDebugLineOnce("Data/Images/A.png", "A.png: missing");
        platform::WriteDebugLineOnce("Data/Images/B.png", "B.png: missing");
    }
    EXPECT_EQ(Written(), "A.png: missing\nB.png: missing\n");
    // Opening the log again starts a new run, and the keys seen before are forgotten.
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    platform::WriteDebugLineOnce("Data/Images/A.png", "A.png: missing");
    EXPECT_EQ(Written(), "A.png: missing\n");
}

}  // namespace
