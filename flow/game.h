#pragma once

// The hub of the running game. The main window makes one once its devices
// exist, calls Update once per tick, hands it every input event and destroys
// it when it closes. It owns the current screen (the main menu or one game
// screen), the three overlays, the level record of the level in play and the
// roster, and it is the only place where screens are made and deleted:
// screens ask for a change by leaving a command word, which the hub takes
// once per tick and acts on in the same tick.

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "board/level_records.h"
#include "flow/folder_in_use_warning.h"
#include "flow/roster_file.h"
#include "flow/roster_text.h"
#include "flow/score_type.h"
#include "flow/screen_factories.h"
#include "player/player.h"

class PlayerChoiceOverlay;
class ScoreOverlay;
class Screen;
struct GameScreenRow;

class Game {
public:
    // With the game's own screens.
    Game();
    // Loads the shared sounds and the main music, reads the roster and opens
    // the main menu with its intro.
    explicit Game(ScreenFactories factories);
    // A closed window saves the roster here first, unless the exit hook has
    // run already; then the overlays and the current screen go, before the
    // level records and the players they point at.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Update();

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnLButtonDblClk(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnRButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags);

    // Rewrites the roster file; 0 on success. A failure leaves the old file
    // whole and is logged; play goes on with the roster in memory.
    int SaveRoster();
    // Builds the current player's curve and the best curve of a mode and
    // opens the score screen over them; nothing while the roster is empty.
    void ShowScoreCurves(ScoreType type);

    static std::unique_ptr<PuzzleLevel> BuildPuzzleLevel(int levelIndex, bool timed);
    static std::unique_ptr<MonstersLevel> BuildMonstersLevel(int levelIndex, bool timed);
    static std::unique_ptr<StacksLevel> BuildStacksLevel(int levelIndex);

    Screen* GetCurrentScreen() const { return currentScreen_.get(); }
    Screen* GetPopUp() const { return popUp_.get(); }
    PlayerChoiceOverlay* GetPlayerChoice() const { return playerChoice_.get(); }
    ScoreOverlay* GetScoreScreen() const { return scoreScreen_.get(); }
    const PuzzleLevel* GetPuzzleLevel() const { return puzzleLevel_.get(); }
    const MonstersLevel* GetMonstersLevel() const { return monstersLevel_.get(); }
    const StacksLevel* GetStacksLevel() const { return stacksLevel_.get(); }
    const PuzzleLevel* GetTimedPuzzleLevel() const { return timedPuzzleLevel_.get(); }
    const MonstersLevel* GetTimedMonstersLevel() const { return timedMonstersLevel_.get(); }
    // Element 0 is the current player.
    const Roster& GetRoster() const { return roster_; }
    // Set when another game holds the folder: this one saves nothing.
    bool IsLockedOut() const { return rosterFile_.IsLockedOut(); }
    const FolderInUseWarning* GetFolderInUseWarning() const { return folderWarning_.get(); }
    const std::vector<int>& GetBestCurve() const { return bestCurve_; }
    ScoreType GetScoreTypeShown() const { return scoreTypeShown_; }

private:
    enum class TickFlow { GoOn, EndTick };

    Player* CurrentPlayer() const;
    bool IsCurrent(std::string_view name) const;
    void SetCurrentScreen(std::unique_ptr<Screen> screen);
    std::unique_ptr<Screen> MakeMasterScreen(int page, bool intro) const;
    void OpenPopUp(bool optionsOnly);
    void OpenPlayerChoice();
    void SwitchMusic(std::string_view path);

    void UpdateScoreScreen();
    TickFlow UpdatePlayerChoice();
    void UpdatePopUp();
    TickFlow ActOnScreenWord(const std::string& word);
    TickFlow ActOnMenuWord(const std::string& word);
    TickFlow ActOnGameScreenWord(const GameScreenRow& row, const std::string& word);
    void EndLevel(const GameScreenRow& row, bool won);

    bool HasGameScreen(PlayerMode mode) const;
    void StartLevel(PlayerMode mode);
    // Builds the mode's record from the current player's level index and
    // makes its game screen the current screen.
    void OpenLevel(PlayerMode mode);
    void DeleteLevelRecord(PlayerMode mode);
    void DeleteLevelRecords();

    // The screen that hears the events other than left-button releases and
    // mouse moves; none while the player choice or the score screen is open.
    Screen* OtherInputTarget() const;
    template <typename... Args>
    void ForwardToOtherTarget(void (Screen::*handler)(Args...), std::type_identity_t<Args>... args);
    void SaveOnExit();
    // One tick of the screens and overlays, without the words on top.
    void UpdateScreens();

    ScreenFactories factories_;
    std::unique_ptr<Screen> currentScreen_;
    // The current screen's name, kept so that the tick's comparisons cost no
    // string copies.
    std::string currentName_;
    std::unique_ptr<Screen> popUp_;
    std::unique_ptr<PlayerChoiceOverlay> playerChoice_;
    std::unique_ptr<ScoreOverlay> scoreScreen_;
    std::unique_ptr<StacksLevel> stacksLevel_;
    std::unique_ptr<PuzzleLevel> puzzleLevel_;
    std::unique_ptr<MonstersLevel> monstersLevel_;
    std::unique_ptr<PuzzleLevel> timedPuzzleLevel_;
    std::unique_ptr<MonstersLevel> timedMonstersLevel_;
    RosterFile rosterFile_;
    std::unique_ptr<FolderInUseWarning> folderWarning_;
    // Owned one by one, so that the players keep their places in memory when
    // the player choice reorders the roster.
    Roster roster_;
    std::vector<int> playerCurve_;
    std::vector<int> bestCurve_;
    ScoreType scoreTypeShown_ = ScoreType::Puzzle;
    // The modes whose dropped Play word has been logged: a menu that has
    // launched leaves its word again on every tick, and the log takes it once.
    std::array<bool, kPlayerModeCount> playDropLogged_{};
};
