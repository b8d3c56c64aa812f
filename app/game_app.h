#pragma once

class EngineSingletons;

// Registers the game's profiler sections so that each index is its position.
void RegisterProfilerSections();

// The application: seeds the random generator, registers the profiler
// sections, runs the main window until it closes, then closes the log.
class GameApp {
public:
    // Returns false: the window's own loop has already run to its end.
    bool InitInstance(EngineSingletons& singletons);
    // The process's exit code.
    int ExitInstance();

private:
    int exitCode_ = 0;
};
