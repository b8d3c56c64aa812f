// The hub's own cost of one tick on a screen that stays: the comparisons of
// the current screen's name and of an empty word, and nothing allocated.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/screen.h"
#include "flow/game.h"
#include "tests/support/still_screen.h"

namespace {

// The hub reads its roster from the working directory: an empty folder of
// the benchmark's own, left as it was found.
class EmptyFolder {
public:
    EmptyFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            std::filesystem::current_path(folder_);
        }
    }
    ~EmptyFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_, ignored);
        }
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// The timed Monsters screen is compared last, and its name is too long for a
// string kept in place.
void BM_HubTickOnAStillScreen(benchmark::State& state) {
    EmptyFolder folder;
    ScreenFactories factories;
    factories.masterScreen = [](Player*, int, bool) { return std::make_unique<StillScreen>("BlocksScreen", true); };
    Game game(factories);
    for (auto _ : state) {
        game.Update();
    }
}
BENCHMARK(BM_HubTickOnAStillScreen);

}  // namespace

BENCHMARK_MAIN();
