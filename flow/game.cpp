#include "flow/game.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "board/level_builder.h"
#include "engine/command_words.h"
#include "engine/frame_counter.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/screen.h"
#include "engine/sound_manager.h"
#include "flow/game_words.h"
#include "flow/player_choice_overlay.h"
#include "flow/score_overlay.h"
#include "platform/debug_log.h"

namespace {

// The hub whose roster the process's exit hook saves.
Game* g_ExitHookOwner = nullptr;

const GameScreenRow* FindGameScreenRow(std::string_view name) {
    for (const GameScreenRow& row : kGameScreenRows) {
        if (row.screenName == name) {
            return &row;
        }
    }
    return nullptr;
}

// Each entry plus the one before it, from the second entry on. The sums stop
// at the largest int rather than wrap, whatever the roster file held.
std::vector<int> CumulativeScores(const Player& player, PlayerMode mode) {
    std::vector<int> curve;
    player.GetScores(mode, curve);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const long long sum = static_cast<long long>(curve[i]) + curve[i - 1];
        curve[i] = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    return curve;
}

// The level of the 36th built-in level, whose total decides the best player.
constexpr std::size_t kBestTotalEntry = 35;

}  // namespace

Game::Game() : Game(DefaultScreenFactories()) {}

Game::Game(ScreenFactories factories) : factories_(std::move(factories)) {
    if (g_SoundManager != nullptr) {
        g_SoundManager->LoadMusic(std::string(kMainMusic));
        // Shared by every screen and overlay of the game.
        g_SoundManager->Load("Data/Sounds/Clic.wav", "Clic", 1);
        g_SoundManager->Load("Data/Sounds/MouseOver.wav", "MouseOver", 3);
        g_SoundManager->Load("Data/Sounds/Window.wav", "Window", 5);
    }
    // Before the roster is read: a second game in the folder plays on the
    // roster as it finds it and writes none of it.
    folderWarning_ = std::make_unique<FolderInUseWarning>(!rosterFile_.LockFolder());
    roster_ = rosterFile_.Read();
    // Every way out of the process saves the roster first: the Quit button,
    // "ExitToDesktop", a closed window, SIGTERM.
    g_ExitHookOwner = this;
    platform::SetExitHook([this] { SaveOnExit(); });

    // The only menu whose logo intro is really played.
    SetCurrentScreen(MakeMasterScreen(kMenuMainPage, true));
    if (g_SoundManager != nullptr) {
        g_SoundManager->PlayMusic();
    }
}

Game::~Game() {
    if (g_ExitHookOwner == this) {
        // A close that did not run the exit hook yet saves now, before
        // anything is torn down; afterwards no hook may point here.
        platform::RunExitHook();
        platform::SetExitHook(nullptr);
        g_ExitHookOwner = nullptr;
    }
    // The screens hold the records and the players without owning them, so
    // they go first.
    popUp_.reset();
    playerChoice_.reset();
    scoreScreen_.reset();
    SetCurrentScreen(nullptr);
    DeleteLevelRecords();
    folderWarning_.reset();
    roster_.clear();
    if (g_SoundManager != nullptr) {
        g_SoundManager->UnloadMusic();
        g_SoundManager->Unload("Clic");
        g_SoundManager->Unload("MouseOver");
        g_SoundManager->Unload("Window");
    }
}

void Game::SaveOnExit() {
    if (!roster_.empty()) {
        SaveRoster();
    }
}

int Game::SaveRoster() {
    return rosterFile_.Save(roster_);
}

std::unique_ptr<PuzzleLevel> Game::BuildPuzzleLevel(int levelIndex, bool timed) {
    return ::BuildPuzzleLevel(levelIndex, timed);
}

std::unique_ptr<MonstersLevel> Game::BuildMonstersLevel(int levelIndex, bool timed) {
    return ::BuildMonstersLevel(levelIndex, timed);
}

std::unique_ptr<StacksLevel> Game::BuildStacksLevel(int levelIndex) {
    return ::BuildStacksLevel(levelIndex);
}

Player* Game::CurrentPlayer() const {
    return roster_.empty() ? nullptr : roster_.front().get();
}

bool Game::IsCurrent(std::string_view name) const {
    return currentScreen_ != nullptr && currentName_ == name;
}

void Game::SetCurrentScreen(std::unique_ptr<Screen> screen) {
    // The old screen is gone before the new one exists: callers delete it
    // first, this only makes sure.
    currentScreen_ = std::move(screen);
    currentName_ = currentScreen_ ? currentScreen_->GetName() : std::string();
}

std::unique_ptr<Screen> Game::MakeMasterScreen(int page, bool intro) const {
    if (!factories_.masterScreen) {
        return nullptr;
    }
    return factories_.masterScreen(CurrentPlayer(), page, intro);
}

void Game::OpenPopUp(bool optionsOnly) {
    if (factories_.popUp && !popUp_) {
        popUp_ = factories_.popUp(currentScreen_->GetBoardCentreX(), optionsOnly);
    }
}

void Game::OpenPlayerChoice() {
    if (factories_.playerChoice && !playerChoice_) {
        playerChoice_ = factories_.playerChoice(roster_);
    }
}

void Game::SwitchMusic(std::string_view path) {
    if (g_SoundManager != nullptr) {
        g_SoundManager->UnloadMusic();
        g_SoundManager->LoadMusic(std::string(path));
        g_SoundManager->PlayMusic();
    }
}

void Game::Update() {
    UpdateScreens();
    folderWarning_->KeepOnTop();
}

void Game::UpdateScreens() {
    if (!currentScreen_) {
        return;
    }
    if (roster_.empty() && !playerChoice_) {
        OpenPlayerChoice();
    }
    // While the score screen is open nothing else runs, not even the clock.
    if (scoreScreen_) {
        UpdateScoreScreen();
        return;
    }
    if (playerChoice_ && UpdatePlayerChoice() == TickFlow::EndTick) {
        return;
    }
    currentScreen_->SetCovered(popUp_ != nullptr);
    // The pop-up pauses the game: the screen is neither updated nor asked
    // for its word, and the clock stands still.
    if (popUp_) {
        UpdatePopUp();
        return;
    }
    ++g_FrameCounter;
    const std::string word = currentScreen_->TakeCommand();
    if (ActOnScreenWord(word) == TickFlow::EndTick || !currentScreen_) {
        return;
    }
    const bool profiled = IsCurrent("PuzzleScreen");
    if (profiled) {
        ProfilerBegin(ToIndex(ProfilerSection::ScreenUpdateByGame));
    }
    // A game screen made by a word runs its first update now; a menu made
    // by "GameWon" waits under the score screen.
    if (!scoreScreen_ && !playerChoice_) {
        currentScreen_->Update();
    }
    if (profiled) {
        ProfilerEnd(ToIndex(ProfilerSection::ScreenUpdateByGame));
    }
}

void Game::UpdateScoreScreen() {
    // OK and a confirmed reset are tested one after the other, not as
    // alternatives.
    if (scoreScreen_->IsOkPressed()) {
        if (!scoreScreen_->IsClosing()) {
            scoreScreen_->BeginClose();
        }
        if (scoreScreen_->IsClosed()) {
            scoreScreen_.reset();
            return;
        }
    }
    if (scoreScreen_->IsResetConfirmed()) {
        // Repeated on every tick until the panel has closed; resetting twice
        // gives the same player.
        if (Player* player = CurrentPlayer()) {
            player->Reset(ModeOfScoreType(scoreTypeShown_));
        }
        if (!scoreScreen_->IsClosing()) {
            scoreScreen_->BeginClose();
        }
        if (scoreScreen_->IsClosed()) {
            scoreScreen_.reset();
            SaveRoster();
            SetCurrentScreen(nullptr);
            SetCurrentScreen(MakeMasterScreen(kMenuMainPage, false));
            return;
        }
    }
    scoreScreen_->Update();
}

Game::TickFlow Game::UpdatePlayerChoice() {
    // The menu's background keeps moving while its buttons fade out.
    currentScreen_->AnimateBackground();
    currentScreen_->FadeOutMenu();
    playerChoice_->Update();
    if (!playerChoice_->IsDone()) {
        return TickFlow::EndTick;
    }
    playerChoice_.reset();
    if (Player* player = CurrentPlayer()) {
        currentScreen_->SetPlayer(player);
    }
    SaveRoster();
    currentScreen_->ResetState();
    return TickFlow::GoOn;
}

void Game::UpdatePopUp() {
    popUp_->Update();
    const std::string word = popUp_->TakeCommand();
    if (word == command::kExitToDesktop) {
        popUp_.reset();
        // Saves the roster through the exit hook, closes the log and ends
        // the process at once: no destructor runs.
        platform::QuickExit(0);
    }
    if (word == command::kExitToMainMenu) {
        // Restarted from its beginning even when it is already playing.
        SwitchMusic(kMainMusic);
        popUp_.reset();
        SetCurrentScreen(nullptr);
        DeleteLevelRecords();
        SetCurrentScreen(MakeMasterScreen(kMenuMainPage, false));
        return;
    }
    if (word == command::kRestartLevel) {
        if (const GameScreenRow* row = FindGameScreenRow(currentName_)) {
            popUp_.reset();
            SetCurrentScreen(nullptr);
            DeleteLevelRecord(row->mode);
            OpenLevel(row->mode);
        }
        return;
    }
    if (word == command::kOptions) {
        popUp_->OpenOptions();
    } else if (word == command::kResumeGame) {
        popUp_->BeginClose();
    } else if (word == command::kHelp) {
        popUp_.reset();
        currentScreen_->ShowHelp();
        return;
    }
    // Deleted once its closing animation has ended.
    if (popUp_->IsClosed()) {
        popUp_.reset();
    }
}

Game::TickFlow Game::ActOnScreenWord(const std::string& word) {
    if (word.empty()) {
        return TickFlow::GoOn;
    }
    // Each name is compared with the screen current at that moment, so a
    // word that changes the screen meets the new screen's name later on and
    // matches none of its words: it is acted on once.
    if (IsCurrent(kMasterScreenName) && ActOnMenuWord(word) == TickFlow::EndTick) {
        return TickFlow::EndTick;
    }
    for (const GameScreenRow& row : kGameScreenRows) {
        if (IsCurrent(row.screenName) && ActOnGameScreenWord(row, word) == TickFlow::EndTick) {
            return TickFlow::EndTick;
        }
    }
    return TickFlow::GoOn;
}

Game::TickFlow Game::ActOnMenuWord(const std::string& word) {
    if (word == command::kOptions) {
        OpenPopUp(true);
        return TickFlow::GoOn;
    }
    if (word == command::kChangePlayer) {
        OpenPlayerChoice();
        return TickFlow::EndTick;
    }
    for (const ScoreWord& entry : kScoreWords) {
        if (word == entry.word) {
            ShowScoreCurves(entry.type);
            return TickFlow::GoOn;
        }
    }
    for (const PlayWord& entry : kPlayWords) {
        if (word == entry.word) {
            StartLevel(entry.mode);
            return TickFlow::GoOn;
        }
    }
    return TickFlow::GoOn;
}

Game::TickFlow Game::ActOnGameScreenWord(const GameScreenRow& row, const std::string& word) {
    if (word == command::kMenu) {
        if (row.coveredBeforeMenu) {
            currentScreen_->SetCovered(true);
        }
        OpenPopUp(false);
        return row.menuEndsTick ? TickFlow::EndTick : TickFlow::GoOn;
    }
    if (word == command::kGameWon) {
        EndLevel(row, true);
    } else if (word == command::kGameLost) {
        EndLevel(row, false);
    }
    return TickFlow::GoOn;
}

void Game::EndLevel(const GameScreenRow& row, bool won) {
    // The game screens normally bring the menu music back themselves during
    // their victory sequence.
    if (g_SoundManager != nullptr && g_SoundManager->GetMusicName() != kMainMusic) {
        SwitchMusic(kMainMusic);
    }
    Player* player = CurrentPlayer();
    if (won && player != nullptr) {
        // Keeps the level's best score and moves on to the next level.
        player->RecordScore(row.mode, currentScreen_->GetScore());
    }
    SetCurrentScreen(nullptr);
    DeleteLevelRecord(row.mode);
    SetCurrentScreen(MakeMasterScreen(row.menuPage, true));
    if (won) {
        SaveRoster();
        ShowScoreCurves(row.scoreType);
    }
}

bool Game::HasGameScreen(PlayerMode mode) const {
    switch (mode) {
    case PlayerMode::Stacks:
        return static_cast<bool>(factories_.stacksScreen);
    case PlayerMode::Puzzle:
    case PlayerMode::TimedPuzzle:
        return static_cast<bool>(factories_.puzzleScreen);
    case PlayerMode::Monsters:
    case PlayerMode::TimedMonsters:
        return static_cast<bool>(factories_.blocksScreen);
    }
    return false;
}

void Game::StartLevel(PlayerMode mode) {
    // Without a player or without the mode's game screen the word is dropped
    // while the menu is still there.
    if (CurrentPlayer() == nullptr || !HasGameScreen(mode)) {
        bool& logged = playDropLogged_[static_cast<std::size_t>(mode)];
        if (!logged) {
            platform::WriteDebugLine("No game screen for mode " + std::to_string(static_cast<int>(mode)) +
                                     ": the level does not start");
            logged = true;
        }
        return;
    }
    SwitchMusic(kGameMusic);
    SetCurrentScreen(nullptr);
    OpenLevel(mode);
}

void Game::OpenLevel(PlayerMode mode) {
    Player* player = CurrentPlayer();
    if (player == nullptr || !HasGameScreen(mode)) {
        SetCurrentScreen(MakeMasterScreen(kMenuMainPage, false));
        return;
    }
    const int level = player->GetLevel(mode);
    // The builders always give a record: a level whose text cannot be read
    // is replaced by a random one.
    switch (mode) {
    case PlayerMode::Stacks:
        stacksLevel_ = BuildStacksLevel(level);
        SetCurrentScreen(factories_.stacksScreen(*stacksLevel_, player));
        break;
    case PlayerMode::Puzzle:
        puzzleLevel_ = BuildPuzzleLevel(level, false);
        SetCurrentScreen(factories_.puzzleScreen(*puzzleLevel_, player, false));
        break;
    case PlayerMode::Monsters:
        monstersLevel_ = BuildMonstersLevel(level, false);
        SetCurrentScreen(factories_.blocksScreen(*monstersLevel_, player, false));
        break;
    case PlayerMode::TimedPuzzle:
        timedPuzzleLevel_ = BuildPuzzleLevel(level, true);
        SetCurrentScreen(factories_.puzzleScreen(*timedPuzzleLevel_, player, true));
        break;
    case PlayerMode::TimedMonsters:
        timedMonstersLevel_ = BuildMonstersLevel(level, true);
        SetCurrentScreen(factories_.blocksScreen(*timedMonstersLevel_, player, true));
        break;
    }
    if (!currentScreen_) {
        // A game screen that could not be made must not leave the game
        // without a screen: back to the main menu.
        platform::WriteDebugLine("Level " + std::to_string(level) + " of mode " +
                                 std::to_string(static_cast<int>(mode)) + " could not be opened");
        DeleteLevelRecord(mode);
        SetCurrentScreen(MakeMasterScreen(kMenuMainPage, false));
    }
}

void Game::DeleteLevelRecord(PlayerMode mode) {
    switch (mode) {
    case PlayerMode::Stacks:
        stacksLevel_.reset();
        break;
    case PlayerMode::Puzzle:
        puzzleLevel_.reset();
        break;
    case PlayerMode::Monsters:
        monstersLevel_.reset();
        break;
    case PlayerMode::TimedPuzzle:
        timedPuzzleLevel_.reset();
        break;
    case PlayerMode::TimedMonsters:
        timedMonstersLevel_.reset();
        break;
    }
}

void Game::DeleteLevelRecords() {
    puzzleLevel_.reset();
    monstersLevel_.reset();
    stacksLevel_.reset();
    timedPuzzleLevel_.reset();
    timedMonstersLevel_.reset();
}

void Game::ShowScoreCurves(ScoreType type) {
    const Player* current = CurrentPlayer();
    if (current == nullptr) {
        return;
    }
    const PlayerMode mode = ModeOfScoreType(type);
    scoreTypeShown_ = type;
    playerCurve_ = CumulativeScores(*current, mode);
    std::string bestName = "vosk";
    bestCurve_ = factories_.referenceCurve ? factories_.referenceCurve(type) : std::vector<int>();
    int bestTotal = bestCurve_.size() > kBestTotalEntry ? bestCurve_[kBestTotalEntry] : 0;
    for (const std::unique_ptr<Player>& player : roster_) {
        std::vector<int> curve = CumulativeScores(*player, mode);
        // A later player must beat the total recorded so far.
        if (curve.size() > kBestTotalEntry && curve[kBestTotalEntry] > bestTotal) {
            bestTotal = curve[kBestTotalEntry];
            bestName = player->GetName();
            // Zeros of the player's own length tell the score screen that the
            // current player holds the record.
            bestCurve_ = player.get() == current ? std::vector<int>(playerCurve_.size(), 0) : std::move(curve);
        }
    }
    if (factories_.scoreScreen) {
        scoreScreen_ = factories_.scoreScreen(type, playerCurve_, bestCurve_, bestName);
    }
}

// Input goes to the first open one of the player choice, the pop-up, the
// score screen and the current screen. The player choice and the score
// screen hear only left-button releases and mouse moves; every other event
// is dropped while either is open.

void Game::OnLButtonUp(unsigned flags, int x, int y) {
    if (playerChoice_) {
        playerChoice_->OnLButtonUp(flags, x, y);
    } else if (popUp_) {
        popUp_->OnLButtonUp(flags, x, y);
    } else if (scoreScreen_) {
        scoreScreen_->OnLButtonUp(flags, x, y);
    } else if (currentScreen_) {
        currentScreen_->OnLButtonUp(flags, x, y);
    }
}

void Game::OnMouseMove(unsigned flags, int x, int y) {
    if (playerChoice_) {
        playerChoice_->OnMouseMove(flags, x, y);
    } else if (popUp_) {
        popUp_->OnMouseMove(flags, x, y);
    } else if (scoreScreen_) {
        scoreScreen_->OnMouseMove(flags, x, y);
    } else if (currentScreen_) {
        currentScreen_->OnMouseMove(flags, x, y);
    }
}

Screen* Game::OtherInputTarget() const {
    if (playerChoice_) {
        return nullptr;
    }
    if (popUp_) {
        return popUp_.get();
    }
    if (scoreScreen_) {
        return nullptr;
    }
    return currentScreen_.get();
}

template <typename... Args>
void Game::ForwardToOtherTarget(void (Screen::*handler)(Args...), std::type_identity_t<Args>... args) {
    if (Screen* target = OtherInputTarget()) {
        (target->*handler)(args...);
    }
}

void Game::OnLButtonDown(unsigned flags, int x, int y) {
    ForwardToOtherTarget(&Screen::OnLButtonDown, flags, x, y);
}

void Game::OnLButtonDblClk(unsigned flags, int x, int y) {
    ForwardToOtherTarget(&Screen::OnLButtonDblClk, flags, x, y);
}

void Game::OnRButtonDown(unsigned flags, int x, int y) {
    ForwardToOtherTarget(&Screen::OnRButtonDown, flags, x, y);
}

void Game::OnRButtonUp(unsigned flags, int x, int y) {
    ForwardToOtherTarget(&Screen::OnRButtonUp, flags, x, y);
}

void Game::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
    ForwardToOtherTarget(&Screen::OnKeyDown, key, repeatCount, flags);
}

void Game::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    ForwardToOtherTarget(&Screen::OnKeyUp, key, repeatCount, flags);
}
