// A bare SDL program with the game's window: the window opened as the game
// opens it, one 64 by 64 sprite drawn straight through SDL for a second, then
// the peak resident memory. The yardstick for the game's own peak memory.

#include <cstdio>

#include "bench/peak_memory.h"
#include "bench/raw_sprite_frame.h"
#include "platform/window.h"

int main() {
    platform::Window window;
    if (!window.Open("Orvane")) {
        std::fprintf(stderr, "bench_bare_window: no display: %s\n", window.GetError().c_str());
        return 1;
    }
    {
        RawSpriteFrame frame(window, 1);
        if (!frame.IsReady()) {
            std::fprintf(stderr, "bench_bare_window: the tile could not be made into a texture\n");
            return 1;
        }
        // Fifty frames at the game's 20 ms pace would take a second; drawn
        // back to back they reach the same peak.
        for (int i = 1; i <= 50; ++i) frame.Draw(i);
    }
    std::printf("bare SDL window peak memory: %ld kB\n", PeakResidentKilobytes());
    return 0;
}
