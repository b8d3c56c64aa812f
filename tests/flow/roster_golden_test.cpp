// "Orvane.ply" as the game has always written it, committed as it stands:
// reading it must give its three players field by field, and writing them
// (with the filler numbers the file holds) must give back the same bytes.
// Every number below is the file's own, never the writer's constants, so a
// change to the format fails here before it makes old roster files
// unreadable.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "flow/roster_text.h"
#include "tests/support/random_source.h"

namespace {

std::string GoldenText() {
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "golden/three_players.ply";
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Draw {
    int bound;  // what the writer asks for: a value from 0 to bound - 1
    int value;
};

// The random numbers in a roster text, in the order the writer draws them,
// found by the layout the file has always had: per player a name line and 25
// flag lines, then for each of the five modes a count line (its entries plus
// 12) and per entry two filler lines (0 to 999) before the value line; a
// first marker (5000 plus 0 to 999) after the third mode and a second (8000
// plus 0 to 899) after the fifth. The line "end" closes the file.
std::vector<Draw> DrawsOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::vector<Draw> draws;
    std::size_t at = 0;
    const auto number = [&lines, &at] { return std::stoi(lines.at(at++)); };
    while (lines.at(at) != "end") {
        at += 1 + 25;
        for (int mode = 0; mode < 5; ++mode) {
            const int entries = number() - 12;
            for (int entry = 0; entry < entries; ++entry) {
                draws.push_back({1000, number()});
                draws.push_back({1000, number()});
                ++at;
            }
            if (mode == 2) {
                draws.push_back({1000, number() - 5000});
            }
        }
        draws.push_back({900, number() - 8000});
    }
    return draws;
}

struct ExpectedPlayer {
    const char* name;
    std::vector<TutoFlag> flagsOff;  // every other flag is on
    std::vector<int> scoreLists[5];  // Stacks, Puzzle, Monsters, TimedPuzzle, TimedMonsters
};

std::vector<int> Endless(int best) {
    std::vector<int> scores(36, 1);
    scores.push_back(best);
    return scores;
}

TEST(RosterGolden, TheCommittedFileReadsAsItsThreePlayers) {
    const ExpectedPlayer expected[] = {
        {"ada lovelace", {}, {{0}, {500, 700, 0}, {0}, {0}, {0}}},
        {"bob", {TutoFlag::TutoMonstersBlack}, {{10, 0}, {0}, Endless(0), {0}, {0}}},
        {"cy", {}, {{0}, {0}, {0}, {0}, {0}}},
    };
    const RosterParse parse = ParseRosterText(GoldenText());
    EXPECT_FALSE(parse.damaged);
    EXPECT_TRUE(parse.problems.empty());
    ASSERT_EQ(parse.players.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedPlayer& want = expected[i];
        const Player& player = *parse.players[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(player.GetName(), want.name);
        for (int flag = 0; flag < kTutoFlagCount; ++flag) {
            const auto tuto = static_cast<TutoFlag>(flag);
            const bool off = std::find(want.flagsOff.begin(), want.flagsOff.end(), tuto) != want.flagsOff.end();
            EXPECT_EQ(player.GetTutoFlag(tuto), !off) << "flag " << flag;
        }
        for (int mode = 0; mode < 5; ++mode) {
            const auto m = static_cast<PlayerMode>(mode);
            EXPECT_EQ(player.GetScoreList(m), want.scoreLists[mode]) << "mode " << mode;
            EXPECT_EQ(player.GetLevel(m), static_cast<int>(want.scoreLists[mode].size()) - 1) << "mode " << mode;
        }
    }
}

TEST(RosterGolden, WritingTheThreePlayersGivesTheSameBytes) {
    const std::string golden = GoldenText();
    const std::vector<Draw> draws = DrawsOf(golden);
    // Two fillers for each of the 7, 42 and 5 entries of the three players,
    // and two markers each.
    ASSERT_EQ(draws.size(), (7u + 42u + 5u) * 2 + 3 * 2);
    std::size_t next = 0;
    std::vector<std::string> mismatches;
    ScopedRandomSource random([&](int bound) {
        if (next >= draws.size()) {
            mismatches.push_back("a draw more than the file holds");
            return 0;
        }
        const Draw draw = draws[next++];
        if (draw.bound != bound) {
            mismatches.push_back("draw " + std::to_string(next - 1) + " asks for 0.." + std::to_string(bound - 1) +
                                 ", the file's for 0.." + std::to_string(draw.bound - 1));
        }
        return draw.value;
    });
    const RosterParse parse = ParseRosterText(golden);
    std::vector<std::string> problems;
    const std::string written = FormatRosterText(parse.players, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(next, draws.size());
    EXPECT_EQ(mismatches, std::vector<std::string>{});
    EXPECT_EQ(written, golden);
}

}  // namespace
