#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/debug_log.h"
#include "tests/support/temp_workdir.h"

namespace {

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
    EXPECT_EXIT(platform::QuickExit(3), ::testing::ExitedWithCode(3), "");
}

}  // namespace
