#pragma once

#include <string>

#include "engine/screen.h"

// A screen that does nothing on its ticks and ignores all input: enough for
// a test or a benchmark that needs a screen to stand there. Header only, so
// that the benchmarks use it without the test library.
class StillScreen : public Screen {
public:
    StillScreen(const std::string& name, bool timed) : Screen(name, timed) {}
    void Update() override {}
    void OnLButtonDown(unsigned, int, int) override {}
    void OnLButtonUp(unsigned, int, int) override {}
    void OnRButtonUp(unsigned, int, int) override {}
    void OnRButtonDown(unsigned, int, int) override {}
    void OnLButtonDblClk(unsigned, int, int) override {}
    void OnKeyUp(unsigned, unsigned, unsigned) override {}
    void OnKeyDown(unsigned, unsigned, unsigned) override {}
    void OnMouseMove(unsigned, int, int) override {}
};
