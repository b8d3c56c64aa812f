#include <exception>
#include <iostream>

#include "app/engine_singletons.h"
#include "app/game_app.h"
#include "engine/profiler.h"
#include "platform/debug_log.h"

int main() {
    try {
        // The start-up globals, in the order in which later ones rely on
        // earlier ones: the log, the profiler tables, the application, the
        // renderer, then the sound manager.
        platform::OpenDebugLog("Debug.txt");
        ProfilerReset();
        GameApp app;
        EngineSingletons singletons;

        app.InitInstance(singletons);
        return app.ExitInstance();
    } catch (const std::exception& error) {
        const std::string line = std::string("Orvane stopped: ") + error.what();
        std::cerr << line << std::endl;
        platform::WriteDebugLine(line);
        platform::CloseDebugLog();
        return 1;
    }
}
