#pragma once

// The command words a screen leaves for its owner (Screen::SetCommand), who
// takes them in the same tick. They are compared whole and case-sensitive,
// so each is written here once and compared through its name.

#include <string_view>

namespace command {

// A game screen to the hub.
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kGameWon = "GameWon";
inline constexpr std::string_view kGameLost = "GameLost";

// A help screen to the game screen that opened it.
inline constexpr std::string_view kPlay = "Play";

// The main menu to the hub.
inline constexpr std::string_view kChangePlayer = "ChangePlayer";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kPlayStacks = "PlayStacks";
inline constexpr std::string_view kPlayPuzzle = "PlayPuzzle";
inline constexpr std::string_view kPlayMonsters = "PlayMonsters";
inline constexpr std::string_view kPlayTimedPuzzle = "PlayTimedPuzzle";
inline constexpr std::string_view kPlayTimedMonsters = "PlayTimedMonsters";
inline constexpr std::string_view kScorePuzzle = "ScorePuzzle";
inline constexpr std::string_view kScoreStacks = "ScoreStacks";
inline constexpr std::string_view kScoreMonsters = "ScoreMonsters";
inline constexpr std::string_view kScoreTimedPuzzle = "ScoreTimedPuzzle";
inline constexpr std::string_view kScoreTimedMonsters = "ScoreTimedMonsters";

// The pop-up menu's items to the hub ("Options" as well).
inline constexpr std::string_view kExitToDesktop = "ExitToDesktop";
inline constexpr std::string_view kExitToMainMenu = "ExitToMainMenu";
inline constexpr std::string_view kRestartLevel = "RestartLevel";
inline constexpr std::string_view kResumeGame = "ResumeGame";
inline constexpr std::string_view kHelp = "Help";

}  // namespace command
