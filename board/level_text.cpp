/*
 * Decodes level strings by fixed character positions into level records and looks the built-in
 * strings up by index. A parser reads its fields through one reader, which answers 0 for what it
 * cannot read and remembers the failure, so the parser tests for it after a group of reads instead
 * of after each one. Lists of unknown length run in steps of three or six characters up to an "X",
 * and what follows them is found from the list's length. The records are written as reading goes
 * on, so after a false return they hold partial data.
 */
#include "board/level_text.h"

#include <cstddef>

#include "board/level_texts.h"
#include "engine/random.h"

namespace {

// Reads digits at fixed positions and remembers the first position that lies
// beyond the text, so a short text is reported instead of read past its end.
class LevelTextReader {
public:
    explicit LevelTextReader(std::string_view text) : text_(text) {}

    int Digit(std::size_t p) { return DigitValue(At(p)); }
    int TwoDigits(std::size_t p) { return Digit(p) * 10 + Digit(p + 1); }
    int ThreeDigits(std::size_t p) { return Digit(p) * 100 + Digit(p + 1) * 10 + Digit(p + 2); }
    bool IsX(std::size_t p) { return At(p) == 'X'; }
    // The position equal to the size answers a terminator without failing, so a last digit may be
    // left off and reads as 0. One position further is a failure. In a text of 19 characters,
    // position 19 gives 0 and position 20 fails. Only the first failure is kept, since later ones
    // merely follow from it.
    char At(std::size_t p) {
        if (p < text_.size()) {
            return text_[p];
        }
        if (p > text_.size() && !failed_) {
            failed_ = true;
            failedAt_ = p;
        }
        return '\0';
    }

    bool Failed() const { return failed_; }
    // Meaningful only once Failed() is true; before that the reported position is just the initial
    // 0.
    std::string Problem(const char* field) const {
        return std::string("level text \"") + std::string(text_) + "\" is malformed: " + field + " needs position " +
               std::to_string(failedAt_) + " of a text of " + std::to_string(text_.size()) + " characters";
    }

private:
    std::string_view text_;
    bool failed_ = false;
    std::size_t failedAt_ = 0;
};

// The cast turns a negative index into a huge one, so a single comparison rejects both ends: -1
// becomes 4294967295 and gives an empty text.
std::string_view TableText(const std::array<std::string_view, kBuiltInLevelCount>& table, int levelIndex) {
    const auto index = static_cast<unsigned>(levelIndex);
    return index < table.size() ? table[index] : std::string_view();
}

// A random colour 1..count of a Stacks level; RandomInt guards a zero count.
int RandomStacksColour(int colourCount) {
    return RandomInt(colourCount) + 1;
}

}  // namespace

int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string_view GetPuzzleLevelText(int levelIndex) {
    return TableText(kPuzzleLevelTexts, levelIndex);
}
std::string_view GetTimedPuzzleLevelText(int levelIndex) {
    return TableText(kTimedPuzzleLevelTexts, levelIndex);
}
std::string_view GetMonstersLevelText(int levelIndex) {
    return TableText(kMonstersLevelTexts, levelIndex);
}
std::string_view GetTimedMonstersLevelText(int levelIndex) {
    return TableText(kTimedMonstersLevelTexts, levelIndex);
}
std::string_view GetStacksLevelText(int levelIndex) {
    return TableText(kStacksLevelTexts, levelIndex);
}

bool ParsePuzzleLevelText(std::string_view text, bool timed, PuzzleLevel& level, std::string& problem) {
    LevelTextReader in(text);
    level.layout = in.TwoDigits(0);
    level.colourCount = in.Digit(3);
    level.oneBlankPercent = in.TwoDigits(5);
    level.twoBlankPercent = in.TwoDigits(8);
    level.blackInterval = in.ThreeDigits(11);
    level.bombInterval = in.ThreeDigits(15);
    // An untimed text is not asked for position 19, so it may end before the clock digit without
    // being malformed.
    level.clockSpeed = timed ? in.Digit(19) : 0;
    if (in.Failed()) {
        problem = in.Problem("a Puzzle field");
        return false;
    }
    return true;
}

bool ParseMonstersLevelText(std::string_view text, bool timed, MonstersLevel& level, std::string& problem) {
    LevelTextReader in(text);
    // Cleared first because the record may be reused: an untimed level must end with speed 0, and
    // the list below is appended to.
    level.clockSpeed = 0;
    level.monsterTypes.clear();
    level.layout = in.TwoDigits(0);
    level.colourCount = in.Digit(3);
    level.oneBlankPercent = in.TwoDigits(5);
    level.twoBlankPercent = in.TwoDigits(8);
    level.threeBlankPercent = in.TwoDigits(11);
    level.fourBlankPercent = in.TwoDigits(14);
    level.bombInterval = in.TwoDigits(17);
    level.blackInterval = in.TwoDigits(20);
    std::size_t p = 23;
    // Without its "X" the list runs into the end of the text and fails there.
    while (!in.Failed() && !in.IsX(p)) {
        level.monsterTypes.push_back(in.TwoDigits(p));
        p += 3;
    }
    if (!in.Failed() && timed) {
        // p still points at the "X", so the clock digit lies three characters after it: at 32 when
        // the "X" is at 29.
        level.clockSpeed = in.Digit(p + 3);
    }
    level.monsterCount = static_cast<int>(level.monsterTypes.size());
    if (in.Failed()) {
        problem = in.Problem("the monster list and its closing \"X\"");
        return false;
    }
    return true;
}

bool ParseStacksLevelText(std::string_view text, StacksLevel& level, std::string& problem) {
    LevelTextReader in(text);
    // The lists are appended to below, so entries from an earlier parse must go first.
    level.waveColourCounts.clear();
    level.waveBlankPercents.clear();
    level.waveBombPercents.clear();
    level.waveBlackCounts.clear();
    level.presetCells.clear();
    level.presetColours.clear();

    // The wave list is read before the fields in front of it because its length n fixes where the
    // later fields lie.
    std::size_t p = 15;
    while (!in.Failed() && !in.IsX(p)) {
        level.waveColourCounts.push_back(in.TwoDigits(p));
        p += 3;
    }
    if (in.Failed()) {
        problem = in.Problem("the wave list and its closing \"X\"");
        return false;
    }
    const std::size_t n = level.waveColourCounts.size();

    // Finding the "X" at 15 or later proves that positions 0 to 14 exist, so the reads up to the
    // inner width cannot fail.
    level.linesToMake = in.TwoDigits(0);
    // The three flags are read before any colour is drawn so that a text
    // without a wave is refused before it draws anything.
    const bool walls[3] = {in.At(3) == '1', in.At(5) == '1', in.At(7) == '1'};
    if (n == 0 && (walls[0] || walls[1] || walls[2])) {
        problem = "level text \"" + std::string(text) + "\" is malformed: a coloured wall needs a wave colour count";
        return false;
    }
    // The first wave's colour count sets the range for both the wall colours and the preset
    // colours.
    const int colourCount = n > 0 ? level.waveColourCounts[0] : 0;
    // The draws run bottom, left, right, then the presets in text order. Changing that order
    // changes which colours a given random sequence produces.
    level.bottomColour = walls[0] ? RandomStacksColour(colourCount) : 0;
    level.leftColour = walls[1] ? RandomStacksColour(colourCount) : 0;
    level.rightColour = walls[2] ? RandomStacksColour(colourCount) : 0;
    level.innerWidth = in.TwoDigits(9);

    // Three blocks of n entries follow the "X". With n = 2 the "X" is at 21, the blanks start at
    // 24, the bombs at 30 and the black counts at 36.
    for (std::size_t k = 0; k < n; ++k) {
        level.waveBlankPercents.push_back(in.TwoDigits(3 * n + 18 + 3 * k));
        level.waveBombPercents.push_back(in.TwoDigits(6 * n + 18 + 3 * k));
        level.waveBlackCounts.push_back(in.TwoDigits(9 * n + 18 + 3 * k));
    }
    if (in.Failed()) {
        problem = in.Problem("a wave field");
        return false;
    }

    // The presets start right after the three blocks, at 42 for n = 2. Each takes six characters:
    // two numbers of two digits, each with a separator.
    p = 12 * n + 18;
    while (!in.Failed() && !in.IsX(p)) {
        const LevelCell cell{in.TwoDigits(p), in.TwoDigits(p + 3)};
        // Leaving before the colour draw keeps a cut-off preset out of the lists and lets the
        // message below name the real cause.
        if (in.Failed()) {
            break;
        }
        // Without a wave there is no colour range to draw from. A text with no wave, no coloured
        // wall and no preset still parses.
        if (n == 0) {
            problem = "level text \"" + std::string(text) + "\" is malformed: a preset tile needs a wave colour count";
            return false;
        }
        // Cells and colours are parallel lists: entry i of one belongs to entry i of the other.
        level.presetCells.push_back(cell);
        level.presetColours.push_back(RandomStacksColour(colourCount));
        p += 6;
    }
    if (in.Failed()) {
        problem = in.Problem("the preset list and its closing \"X\"");
        return false;
    }
    return true;
}
