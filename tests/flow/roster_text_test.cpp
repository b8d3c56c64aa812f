/*
 * Checks that a roster written as text reads back the same, and that a damaged text still gives up
 * its intact players. Most tests build a roster with NewPlayers, write it with Format, split it
 * with Lines to change single lines by index, rebuild it with Join and read it with
 * ParseRosterText. The indexes rest on a new player's block of 48 lines, so a change to the layout
 * moves them. A fixed random sequence is in place before anything is formatted, because fillers
 * and markers vary within ranges.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/roster_format.h"
#include "flow/roster_text.h"
#include "tests/support/random_source.h"

namespace {

// std::getline drops the '\n' but keeps a '\r', and a final newline adds no empty line: "a\nb\n"
// gives "a" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The ending follows the last line too, so Join(Lines(text)) gives back a text that ends in a
// newline unchanged.
std::string Join(const std::vector<std::string>& lines, const char* ending = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + ending;
    }
    return text;
}

std::string Format(const Roster& roster) {
    std::vector<std::string> problems;
    return FormatRosterText(roster, problems);
}

std::vector<std::string> Names(const Roster& roster) {
    std::vector<std::string> names;
    for (const auto& player : roster) {
        names.push_back(player->GetName());
    }
    return names;
}

Roster NewPlayers(const std::vector<std::string>& names) {
    Roster roster;
    for (const std::string& name : names) {
        roster.push_back(std::make_unique<Player>(name));
    }
    return roster;
}

TEST(RosterText, RoundTripKeepsEveryField) {
    ScopedRandomSource random(FixedSequence(7));
    Roster roster;
    roster.push_back(std::make_unique<Player>("ada lovelace"));
    // Flags 7 and 8 get opposite values here and the reverse for bob, because the file holds them
    // in swapped lines: if only the writer or only the reader made the swap, the flags would come
    // back exchanged.
    roster[0]->SetTutoFlag(TutoFlag::TutoMonstersBlack, false);  // flag 7
    roster[0]->SetTutoFlag(TutoFlag::TutoMonstersBomb, true);    // flag 8
    roster[0]->SetTutoFlag(TutoFlag::TutoPuzzleStar, false);
    roster[0]->RecordPuzzleScore(500);
    roster[0]->RecordPuzzleScore(700);
    // The first 36 wins raise the level to 36; the 37th, 1036, fills the last slot of the list and
    // leaves the level there. Hence 37 scores at level 36 below.
    for (int i = 0; i < 37; ++i) {
        roster[0]->RecordTimedMonstersScore(1000 + i);  // endless, with its best
    }
    roster.push_back(std::make_unique<Player>("bob"));
    roster[1]->SetTutoFlag(TutoFlag::TutoMonstersBlack, true);
    roster[1]->SetTutoFlag(TutoFlag::TutoMonstersBomb, false);
    roster[1]->RecordStacksScore(kMaxScore);
    roster.push_back(std::make_unique<Player>("new"));

    const RosterParse parse = ParseRosterText(Format(roster));
    EXPECT_FALSE(parse.damaged);
    ASSERT_EQ(parse.players.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        // The roster holds unique_ptr elements; without the asterisks this would compare
        // addresses.
        EXPECT_TRUE(*parse.players[i] == *roster[i]) << roster[i]->GetName();
    }
    EXPECT_EQ(parse.players[0]->GetName(), "ada lovelace");
    EXPECT_FALSE(parse.players[0]->GetTutoFlag(TutoFlag::TutoMonstersBlack));
    EXPECT_TRUE(parse.players[0]->GetTutoFlag(TutoFlag::TutoMonstersBomb));
    EXPECT_EQ(parse.players[0]->GetTimedMonstersLevel(), 36);
    EXPECT_EQ(parse.players[0]->GetScoreList(PlayerMode::TimedMonsters).size(), 37u);
    EXPECT_EQ(parse.players[0]->GetScoreList(PlayerMode::TimedMonsters).back(), 1036);
    EXPECT_EQ(parse.players[0]->GetPuzzleLevel(), 2);
}

// The file, line by line, for one player who has won two Puzzle levels.
TEST(RosterText, FileLayoutOfOnePlayer) {
    ScopedRandomSource random(FixedSequence(1));
    Roster roster = NewPlayers({"ada lovelace"});
    roster[0]->SetTutoFlag(TutoFlag::TutoMonstersBlack, false);
    roster[0]->RecordPuzzleScore(500);
    roster[0]->RecordPuzzleScore(700);
    const std::string text = Format(roster);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    // A new player's block has 48 lines: a name, 25 flags, five lists of four lines and two
    // markers. The two won levels add three lines each and "end" closes the file: 48 + 6 + 1 = 55.
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "adaXlovelace");
    for (int i = 1; i <= 25; ++i) {
        // The eighth flag line holds flag 8, the ninth flag 7.
        EXPECT_EQ(lines[i], i == 9 ? "0" : "1") << "flag line " << i;
    }
    auto expectFillers = [&lines](int first) {
        for (int i = first; i < first + kRosterFillerLines; ++i) {
            const int filler = std::stoi(lines[i]);
            EXPECT_GE(filler, 0);
            EXPECT_LT(filler, kRosterFillerBound);
        }
    };
    auto expectList = [&](int countLine, const std::vector<int>& scores) {
        EXPECT_EQ(std::stoi(lines[countLine]), static_cast<int>(scores.size()) + kRosterCountOffset);
        int line = countLine + 1;
        for (int score : scores) {
            expectFillers(line);
            EXPECT_EQ(std::stoi(lines[line + kRosterFillerLines]), score + kRosterValueOffset);
            line += kRosterFillerLines + 1;
        }
        return line;
    };
    int line = expectList(26, {0});
    line = expectList(line, {500, 700, 0});
    line = expectList(line, {0});
    const int first = std::stoi(lines[line++]);
    EXPECT_GE(first, kRosterFirstMarker.writtenFrom);
    EXPECT_LT(first, kRosterFirstMarker.writtenFrom + kRosterFirstMarker.writtenSpan);
    line = expectList(line, {0});
    line = expectList(line, {0});
    const int second = std::stoi(lines[line++]);
    EXPECT_GE(second, kRosterSecondMarker.writtenFrom);
    EXPECT_LT(second, kRosterSecondMarker.writtenFrom + kRosterSecondMarker.writtenSpan);
    EXPECT_EQ(lines[line], "end");
}

// Each damaged file keeps exactly the players whose blocks are whole and valid.
TEST(RosterText, DamagedFilesKeepEveryCompletePlayer) {
    // Three new players: "ann" at line 0, "bob" at 48, "cy" at 96, "end" at 144.
    // Inside a block: flags at +1..+25, the Stacks count at +26, its fillers
    // at +27 and +28, its value at +29, the first marker at +38, the second
    // at +47.
    constexpr int kBob = 48;
    constexpr int kCy = 96;
    using Edit = std::function<void(std::vector<std::string>&)>;
    auto set = [](int line, std::string value) -> Edit {
        // Captured by copy, since the edit runs after set has returned and its parameters are
        // gone.
        return [=](std::vector<std::string>& lines) { lines[line] = value; };
    };
    struct Case {
        const char* what;
        Edit edit;
        std::vector<std::string> kept;
        bool damaged;
    };
    const std::string longName(10000, 'b');
    // Broken structure (an impossible count, a line that is no number, a wrong marker, a missing
    // or surplus line) costs bob his block, while a value out of range or an overlong name is
    // adjusted and he stays; both set damaged. A missing "end", an empty file and a flag of 2 do
    // not set it. The counts stand 13 above the level: 53 for 40, 50 for 37, 10 for -3.
    const Case cases[] = {
        {"intact", [](auto&) {}, {"ann", "bob", "cy"}, false},
        {"bad first marker", set(kBob + 38, "123"), {"ann", "cy"}, true},
        {"bad second marker", set(kBob + 47, "0"), {"ann", "cy"}, true},
        {"no end line", [](auto& l) { l.pop_back(); }, {"ann", "bob", "cy"}, false},
        {"cut inside a block", [](auto& l) { l.resize(kCy + 20); }, {"ann", "bob"}, true},
        {"cut inside a list", [](auto& l) { l.resize(kCy + 28); }, {"ann", "bob"}, true},
        {"count of level 40", set(kBob + 26, "53"), {"ann", "cy"}, true},
        {"count of level 37", set(kBob + 26, "50"), {"ann", "cy"}, true},
        {"count of level -3", set(kBob + 26, "10"), {"ann", "cy"}, true},
        {"huge count", set(kBob + 26, "2000000013"), {"ann", "cy"}, true},
        {"count beyond any integer", set(kBob + 26, std::string(40, '9')), {"ann", "cy"}, true},
        {"non-numeric filler", set(kBob + 27, "abc"), {"ann", "cy"}, true},
        {"non-numeric flag", set(kBob + 3, "1x"), {"ann", "cy"}, true},
        {"non-numeric marker", set(kBob + 38, "-"), {"ann", "cy"}, true},
        {"a flag line missing", [](auto& l) { l.erase(l.begin() + kBob + 5); }, {"ann", "cy"}, true},
        {"a line too many", [](auto& l) { l.insert(l.begin() + kBob + 30, "7"); }, {"ann", "cy"}, true},
        {"block-like numbers after a broken count",
         [](auto& l) {
             l[kBob + 26] = "60";
             std::vector<std::string> block(l.begin() + 1, l.begin() + kBob);
             block.insert(block.begin(), "7");
             l.insert(l.begin() + kBob + 27, block.begin(), block.end());
         },
         {"ann", "cy"},
         true},
        {"overlong name", set(kBob, longName), {"ann", std::string(59, 'b'), "cy"}, true},
        {"value beyond int", set(kBob + 29, "99999999999"), {"ann", "bob", "cy"}, true},
        {"negative value", set(kBob + 29, "-50"), {"ann", "bob", "cy"}, true},
        {"flag other than 0 or 1", set(kBob + 1, "2"), {"ann", "bob", "cy"}, false},
        {"text after end", [](auto& l) { l.push_back("zed"); }, {"ann", "bob", "cy"}, true},
        {"first name end", set(0, "end"), {}, true},
        {"empty", [](auto& l) { l.clear(); }, {}, false},
        {"only end", [](auto& l) { l.assign({"end"}); }, {}, false},
        {"garbage",
         [](auto& l) {
             l.assign({"\x01\x02\xff", "??", "12", "-"});
         },
         {},
         true},
    };
    for (const Case& c : cases) {
        ScopedRandomSource random(FixedSequence(99));
        std::vector<std::string> lines = Lines(Format(NewPlayers({"ann", "bob", "cy"})));
        // Three blocks of 48 lines and "end". The edits go by line number, so a file of another
        // length must stop the test here.
        ASSERT_EQ(lines.size(), 145u);
        c.edit(lines);
        const RosterParse parse = ParseRosterText(Join(lines));
        EXPECT_EQ(Names(parse.players), c.kept) << c.what;
        EXPECT_EQ(parse.damaged, c.damaged) << c.what;
        for (const auto& player : parse.players) {
            for (int mode = 0; mode < kPlayerModeCount; ++mode) {
                const auto& list = player->GetScoreList(static_cast<PlayerMode>(mode));
                // A list holds one score more than its level, so one at level 0. The rule must
                // hold for players kept from a damaged file too.
                EXPECT_EQ(list.size(), static_cast<std::size_t>(player->GetLevel(static_cast<PlayerMode>(mode))) + 1)
                    << c.what;
                for (int score : list) {
                    EXPECT_GE(score, 0) << c.what;
                    EXPECT_LE(score, kMaxScore) << c.what;
                }
            }
        }
    }
}

TEST(RosterText, OutOfRangeScoresAreClampedWhenRead) {
    ScopedRandomSource random(FixedSequence(3));
    std::vector<std::string> lines = Lines(Format(NewPlayers({"ann"})));
    lines[29] = "99999999999";
    lines[33] = "-50";
    const RosterParse parse = ParseRosterText(Join(lines));
    ASSERT_EQ(parse.players.size(), 1u);
    EXPECT_TRUE(parse.damaged);
    EXPECT_EQ(parse.players[0]->GetScoreList(PlayerMode::Stacks), std::vector<int>{kMaxScore});
    EXPECT_EQ(parse.players[0]->GetScoreList(PlayerMode::Puzzle), std::vector<int>{0});
}

TEST(RosterText, CrlfFileReadsLikeLf) {
    ScopedRandomSource random(FixedSequence(4));
    Roster roster = NewPlayers({"ann", "bo b"});
    roster[1]->RecordMonstersScore(321);
    // Lines cuts at '\n' and Join writes '\r\n' instead. A '\r' left on a line by the reader would
    // change the name and spoil the comparison with "end".
    const RosterParse parse = ParseRosterText(Join(Lines(Format(roster)), "\r\n"));
    EXPECT_FALSE(parse.damaged);
    ASSERT_EQ(parse.players.size(), 2u);
    EXPECT_TRUE(*parse.players[1] == *roster[1]);
}

// Only an upper-case X stands for a blank; "end" is tested after the change.
TEST(RosterText, NameLinesTurnUpperCaseXIntoBlanks) {
    ScopedRandomSource random(FixedSequence(5));
    std::vector<std::string> lines = Lines(Format(NewPlayers({"a", "b"})));
    lines[0] = "eXnd";
    lines[48] = "axbX";
    const RosterParse parse = ParseRosterText(Join(lines));
    EXPECT_EQ(Names(parse.players), (std::vector<std::string>{"e nd", "axb "}));
}

// Names the reader could not take back are written repaired, never dropped,
// and the roster still reads to its end.
TEST(RosterText, UnreadableNamesAreWrittenRepaired) {
    ScopedRandomSource random(FixedSequence(6));
    const std::string longName(70, 'q');
    // The first four names need repair and the last two do not, hence four problems. "end" and the
    // empty name both become "player", so two players may share a name; the tab and the '\r' each
    // become a blank, and 70 letters are cut to 59.
    Roster roster = NewPlayers({"end", "", "tab\there\r", longName, "x y", "zoe"});
    roster[0]->RecordPuzzleScore(42);
    std::vector<std::string> problems;
    const std::string text = FormatRosterText(roster, problems);
    EXPECT_EQ(problems.size(), 4u);
    const RosterParse parse = ParseRosterText(text);
    EXPECT_FALSE(parse.damaged);
    EXPECT_EQ(Names(parse.players),
              (std::vector<std::string>{"player", "player", "tab here ", std::string(59, 'q'), "x y", "zoe"}));
    EXPECT_EQ(parse.players[0]->GetPuzzleLevel(), 1);
    EXPECT_EQ(RepairedName("end"), "player");
    EXPECT_EQ(RepairedName("ab1c"), "ab1c");
}

// A rewrite of what was read reads back the same.
TEST(RosterText, RewritingAParsedRosterIsStable) {
    ScopedRandomSource random(FixedSequence(8));
    std::vector<std::string> lines = Lines(Format(NewPlayers({"ann", "bob", "cy"})));
    lines[48 + 38] = "1";
    lines[96 + 29] = "-4";
    const RosterParse first = ParseRosterText(Join(lines));
    const RosterParse second = ParseRosterText(Format(first.players));
    EXPECT_FALSE(second.damaged);
    ASSERT_EQ(second.players.size(), first.players.size());
    for (std::size_t i = 0; i < first.players.size(); ++i) {
        EXPECT_TRUE(*second.players[i] == *first.players[i]);
    }
}

}  // namespace
