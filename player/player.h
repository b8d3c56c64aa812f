#pragma once

// One profile of the roster: a name, the progress of each of the five modes
// and the one-time tutorial flags. The game screens read this record (and
// read and clear the tutorial flags); the hub records scores and resets modes.
// It is plain data below the screens and the hub, so that both read it without
// the screens including anything of the hub's folder.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RosterTokens;

// The five modes in the order of the player's fields and of the roster file.
enum class PlayerMode {
    Stacks = 0,
    Puzzle = 1,
    Monsters = 2,
    TimedPuzzle = 3,
    TimedMonsters = 4,
};
inline constexpr int kPlayerModeCount = 5;

// 1 = the pop-up has not been shown to the player yet. Flags 0..10 belong to
// the Monsters screen, 11..18 to Stacks, 19..24 to Puzzle; the timed variants
// share their base game's flags.
enum class TutoFlag {
    TutoMonstersSign = 0,
    TutoMonstersMonster = 1,
    TutoMonstersTile = 2,
    TutoMonstersFit = 3,
    TutoMonstersBefore = 4,
    TutoMonstersCapture = 5,
    TutoMonstersGem = 6,
    TutoMonstersBlack = 7,
    TutoMonstersBomb = 8,
    TutoMonstersWhite = 9,
    TutoMonstersNoMonsters = 10,
    TutoStacksFirst = 11,
    TutoStacksFit = 12,
    TutoStacksGem = 13,
    TutoStacksBomb = 14,
    TutoStacksWhite = 15,
    TutoStacksFix = 16,
    TutoStacksBlack = 17,
    TutoStacksLine = 18,
    TutoPuzzleFirst = 19,
    TutoPuzzleBomb = 20,
    TutoPuzzleGem = 21,
    TutoPuzzleBlack = 22,
    TutoPuzzleWhite = 23,
    TutoPuzzleStar = 24,
};
inline constexpr int kTutoFlagCount = 25;

// Level 36 is endless play with random levels.
inline constexpr int kEndlessLevel = 36;
// Scores are kept within 0..kMaxScore so that the 37 scores of a mode add up
// within an int and within the nine digits the score screen can draw.
inline constexpr int kMaxScore = 20'000'000;

inline int ClampScore(std::int64_t score) {
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, kMaxScore));
}

// How a player's block of the roster file read.
enum class BlockStatus {
    Loaded,         // every field as written
    LoadedClamped,  // loaded, but some scores were out of range and clamped
    Rejected,       // read to its end, but a marker is out of range
    Broken,         // not a block: a missing or non-numeric line, a bad count
};

class Player {
public:
    explicit Player(std::string name);
    ~Player();

    std::string GetName() const { return name_; }

    int GetStacksLevel() const { return GetLevel(PlayerMode::Stacks); }
    int GetPuzzleLevel() const { return GetLevel(PlayerMode::Puzzle); }
    int GetMonstersLevel() const { return GetLevel(PlayerMode::Monsters); }
    int GetTimedPuzzleLevel() const { return GetLevel(PlayerMode::TimedPuzzle); }
    int GetTimedMonstersLevel() const { return GetLevel(PlayerMode::TimedMonsters); }
    int GetLevel(PlayerMode mode) const { return Progress(mode).level; }

    // The final score of a won level: keeps the level's best and moves on.
    void RecordStacksScore(int score) { RecordScore(PlayerMode::Stacks, score); }
    void RecordPuzzleScore(int score) { RecordScore(PlayerMode::Puzzle, score); }
    void RecordMonstersScore(int score) { RecordScore(PlayerMode::Monsters, score); }
    void RecordTimedPuzzleScore(int score) { RecordScore(PlayerMode::TimedPuzzle, score); }
    void RecordTimedMonstersScore(int score) { RecordScore(PlayerMode::TimedMonsters, score); }
    void RecordScore(PlayerMode mode, int score);

    // The best scores of the won levels (the level in play is left out).
    void GetStacksScores(std::vector<int>& out) const { GetScores(PlayerMode::Stacks, out); }
    void GetPuzzleScores(std::vector<int>& out) const { GetScores(PlayerMode::Puzzle, out); }
    void GetMonstersScores(std::vector<int>& out) const { GetScores(PlayerMode::Monsters, out); }
    void GetTimedPuzzleScores(std::vector<int>& out) const { GetScores(PlayerMode::TimedPuzzle, out); }
    void GetTimedMonstersScores(std::vector<int>& out) const { GetScores(PlayerMode::TimedMonsters, out); }
    void GetScores(PlayerMode mode, std::vector<int>& out) const;

    // Back to level 0; the tutorial flags stay as they are.
    void ResetStacks() { Reset(PlayerMode::Stacks); }
    void ResetPuzzle() { Reset(PlayerMode::Puzzle); }
    void ResetMonsters() { Reset(PlayerMode::Monsters); }
    void ResetTimedPuzzle() { Reset(PlayerMode::TimedPuzzle); }
    void ResetTimedMonsters() { Reset(PlayerMode::TimedMonsters); }
    void Reset(PlayerMode mode);

    // true while the pop-up has not been shown yet.
    bool GetTutoFlag(TutoFlag flag) const { return tuto_[static_cast<int>(flag)] != 0; }
    void SetTutoFlag(TutoFlag flag, bool notShownYet) { tuto_[static_cast<int>(flag)] = notShownYet ? 1 : 0; }

    // The whole score list of a mode: one entry per level up to the level in
    // play, whose entry is 0 until it is won.
    const std::vector<int>& GetScoreList(PlayerMode mode) const { return Progress(mode).scores; }

    // The player's block of the roster file, appended to `out` (the name line
    // is the roster's business). Draws its filler and marker lines through
    // RandomInt. Save and Load are the roster file's part of the record and
    // live beside it, in flow/player_block.cpp.
    void Save(std::string& out) const;
    // Reads a block written by Save. The player changes only when the block
    // loads; a rejected block has been read to its end, a broken one has not.
    BlockStatus Load(RosterTokens& in);

    friend bool operator==(const Player&, const Player&) = default;

private:
    struct ModeProgress {
        int level = 0;
        std::vector<int> scores{0};
        friend bool operator==(const ModeProgress&, const ModeProgress&) = default;
    };

    const ModeProgress& Progress(PlayerMode mode) const { return modes_[static_cast<int>(mode)]; }
    ModeProgress& Progress(PlayerMode mode) { return modes_[static_cast<int>(mode)]; }

    std::string name_;
    std::array<ModeProgress, kPlayerModeCount> modes_;
    std::array<unsigned char, kTutoFlagCount> tuto_;
};
