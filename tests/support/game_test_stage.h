#pragma once

// Stand-ins for every screen and overlay the hub makes: they write what is
// done to them into one journal, leave the words a test gives them and raise
// the flags a test sets, so that a test can follow the hub tick by tick.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "flow/player_choice_overlay.h"
#include "flow/roster_text.h"
#include "flow/score_overlay.h"
#include "flow/screen_factories.h"

class Player;
class Stage;

class StageScreen : public Screen {
public:
    // `levelNumber` points into the screen's level record (none for the menu
    // and the pop-up); the destructor reads it and the player, so that a hub
    // that deletes them first is caught.
    StageScreen(Stage& stage, const std::string& name, bool timed, Player* player, const int* levelNumber);
    ~StageScreen() override;

    void Update() override;
    void FadeOutMenu() override;
    void ResetState() override;
    void BeginClose() override;
    bool IsClosed() const override;
    void ShowHelp() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    int GetScore() const override { return score; }
    void SetCovered(bool covered) override;
    void AnimateBackground() override;
    void SetPlayer(Player* newPlayer) override;
    void OpenOptions() override;

    Player* player;
    const int* levelNumber;
    int score = 0;
    int updates = 0;
    // A pop-up closes this many of its updates after BeginClose.
    int closeDelay = 2;

private:
    void Note(const std::string& what) const;

    Stage& stage_;
    bool closing_ = false;
    int closingUpdates_ = 0;
};

class StageChoice : public PlayerChoiceOverlay {
public:
    StageChoice(Stage& stage, Roster& roster);
    ~StageChoice() override;

    void Update() override;
    bool IsDone() const override { return done_; }
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    // Chooses the named player, making a new one when there is none, and
    // puts it first in the roster.
    void Choose(const std::string& name);

private:
    Stage& stage_;
    Roster& roster_;
    bool done_ = false;
};

class StageScore : public ScoreOverlay {
public:
    StageScore(Stage& stage, ScoreType type, const std::vector<int>& playerCurve, const std::vector<int>& bestCurve,
               std::string bestName);
    ~StageScore() override;

    void Update() override;
    bool IsOkPressed() const override { return okPressed; }
    bool IsResetConfirmed() const override { return resetConfirmed; }
    bool IsClosing() const override { return closing_; }
    void BeginClose() override;
    bool IsClosed() const override { return closing_ && closingUpdates_ >= closeDelay; }
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    ScoreType type;
    std::vector<int> playerCurve;
    std::vector<int> bestCurve;
    std::string bestName;
    bool okPressed = false;
    bool resetConfirmed = false;
    int closeDelay = 2;

private:
    Stage& stage_;
    bool closing_ = false;
    int closingUpdates_ = 0;
};

// The journal and the stand-ins alive at the moment.
class Stage {
public:
    // All kinds, or every kind but the game screens.
    ScreenFactories Factories(bool withGameScreens = true);

    // The journal since the last call, then cleared.
    std::vector<std::string> Take();
    void Note(const std::string& line) { journal_.push_back(line); }

    // The live stand-in screen of that name (the pop-up is "PopUp"); null
    // when there is none.
    StageScreen* Find(const std::string& name) const;
    StageScreen& Get(const std::string& name) const;
    void Enter(const std::string& name, StageScreen* screen) { screens_[name] = screen; }
    void Leave(const std::string& name) { screens_.erase(name); }

    StageChoice* choice = nullptr;
    StageScore* score = nullptr;
    // A reference curve for the score screens; empty for none.
    std::vector<int> referenceCurve;

private:
    std::vector<std::string> journal_;
    std::map<std::string, StageScreen*> screens_;
};

// The position of a line in a journal; -1 when it is not there.
int IndexOf(const std::vector<std::string>& journal, const std::string& line);
bool Contains(const std::vector<std::string>& journal, const std::string& line);
