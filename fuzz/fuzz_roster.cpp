// Random bytes as the roster file. The reader must take anything; what it
// keeps must be sound players, and saving them must give a file that reads
// back the same and undamaged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "flow/roster_format.h"
#include "flow/roster_text.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckPlayer(const Player& player) {
    Require(!player.GetName().empty());
    Require(player.GetName().size() <= static_cast<std::size_t>(kMaxNameLength));
    Require(player.GetName() != kRosterEndLine);
    for (int mode = 0; mode < kPlayerModeCount; ++mode) {
        const auto m = static_cast<PlayerMode>(mode);
        const int level = player.GetLevel(m);
        Require(level >= 0 && level <= kEndlessLevel);
        Require(player.GetScoreList(m).size() == static_cast<std::size_t>(level) + 1);
        for (int score : player.GetScoreList(m)) {
            Require(score >= 0 && score <= kMaxScore);
        }
    }
}

}  // namespace

// Inputs up to 16 KB unless the command line says otherwise: a player who
// has reached the endless level of every mode takes about 2.5 KB, so
// libFuzzer's default of 4096 bytes never holds two of them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char maxLen[] = "-max_len=16384";
    const bool given = std::any_of(args.begin(), args.end(),
                                   [](const char* arg) { return std::string_view(arg).starts_with("-max_len="); });
    if (!given) {
        args.push_back(maxLen);
        *argc = static_cast<int>(args.size());
        args.push_back(nullptr);
        *argv = args.data();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    srand(1);
    const RosterParse parse = ParseRosterText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& player : parse.players) {
        CheckPlayer(*player);
    }

    std::vector<std::string> problems;
    const std::string saved = FormatRosterText(parse.players, problems);
    Require(problems.empty());
    const RosterParse again = ParseRosterText(saved);
    Require(!again.damaged);
    Require(again.players.size() == parse.players.size());
    for (std::size_t i = 0; i < parse.players.size(); ++i) {
        Require(*again.players[i] == *parse.players[i]);
    }
    return 0;
}
