/*
 * Runs the whole session inside InitInstance: the resets come first because DoModal blocks until
 * the window closes, and its result waits in exitCode_ for ExitInstance.
 */
#include "app/game_app.h"

#include <cstdlib>
#include <string>

#include "app/data_folder_check.h"
#include "app/main_dialog.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "platform/debug_log.h"
#include "platform/tick_scheduler.h"

void RegisterProfilerSections() {
    ProfilerReset();
    for (std::string_view name : kProfilerSectionNames) {
        ProfilerAddSection(std::string(name));
    }
}

bool GameApp::InitInstance(EngineSingletons& singletons) {
    std::srand(platform::ClockSeed());
    RegisterProfilerSections();
    // The palette itself is a constant table; the digit map starts in order.
    ResetColourDigits();
    g_FrameCounter = 0;
    ReportMissingDataFolders();

    // Destroyed on return, before ExitInstance closes the log; its teardown calls into singletons,
    // which must therefore outlive it.
    MainDialog dialog(singletons);
    exitCode_ = dialog.DoModal();
    return false;
}

int GameApp::ExitInstance() {
    platform::CloseDebugLog();
    return exitCode_;
}
