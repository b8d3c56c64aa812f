#pragma once

// What the command words the hub acts on mean, by the screen that leaves
// them (the words themselves are in engine/command_words.h). A word in no
// table is dropped.

#include <array>
#include <string_view>

#include "engine/command_words.h"
#include "flow/score_type.h"
#include "player/player.h"

inline constexpr std::string_view kMainMusic = "Data/Sounds/MainMusic.wav";
inline constexpr std::string_view kGameMusic = "Data/Sounds/GameMusic.wav";
inline constexpr std::string_view kMasterScreenName = "MasterScreen";

// The main menu's pages that the hub opens.
inline constexpr int kMenuMainPage = 0;

struct ScoreWord {
    std::string_view word;
    ScoreType type;
};

// Main menu: show the score curves of a mode.
inline constexpr std::array<ScoreWord, 5> kScoreWords = {{
    {command::kScorePuzzle, ScoreType::Puzzle},
    {command::kScoreStacks, ScoreType::Stacks},
    {command::kScoreMonsters, ScoreType::Monsters},
    {command::kScoreTimedPuzzle, ScoreType::TimedPuzzle},
    {command::kScoreTimedMonsters, ScoreType::TimedMonsters},
}};

struct PlayWord {
    std::string_view word;
    PlayerMode mode;
};

// Main menu: start the current player's level of a mode.
inline constexpr std::array<PlayWord, 5> kPlayWords = {{
    {command::kPlayStacks, PlayerMode::Stacks},
    {command::kPlayPuzzle, PlayerMode::Puzzle},
    {command::kPlayMonsters, PlayerMode::Monsters},
    {command::kPlayTimedPuzzle, PlayerMode::TimedPuzzle},
    {command::kPlayTimedMonsters, PlayerMode::TimedMonsters},
}};

// What "Menu", "GameWon" and "GameLost" mean for each game screen, in the
// order in which the hub compares the current screen's name.
struct GameScreenRow {
    std::string_view screenName;
    PlayerMode mode;
    // The Puzzle screens are told they are covered before the pop-up opens.
    bool coveredBeforeMenu;
    // After "Menu" the tick ends at once instead of updating the screen once more.
    bool menuEndsTick;
    // The main menu page that a won or lost level returns to.
    int menuPage;
    ScoreType scoreType;
};

inline constexpr std::array<GameScreenRow, 5> kGameScreenRows = {{
    {"StacksScreen", PlayerMode::Stacks, false, false, 3, ScoreType::Stacks},
    {"PuzzleScreen", PlayerMode::Puzzle, true, false, 5, ScoreType::Puzzle},
    {"BlocksScreen", PlayerMode::Monsters, false, true, 4, ScoreType::Monsters},
    {"TimedPuzzleScreen", PlayerMode::TimedPuzzle, true, true, 7, ScoreType::TimedPuzzle},
    {"TimedBlocksScreen", PlayerMode::TimedMonsters, false, false, 6, ScoreType::TimedMonsters},
}};

// The mode whose scores a score type shows.
constexpr PlayerMode ModeOfScoreType(ScoreType type) {
    switch (type) {
    case ScoreType::Puzzle:
        return PlayerMode::Puzzle;
    case ScoreType::Stacks:
        return PlayerMode::Stacks;
    case ScoreType::Monsters:
        return PlayerMode::Monsters;
    case ScoreType::TimedPuzzle:
        return PlayerMode::TimedPuzzle;
    case ScoreType::TimedMonsters:
        return PlayerMode::TimedMonsters;
    }
    return PlayerMode::Puzzle;
}
