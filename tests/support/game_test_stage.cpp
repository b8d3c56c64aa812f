#include "tests/support/game_test_stage.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "flow/roster_file.h"
#include "player/player.h"

namespace {

std::string NameOf(const Player* player) {
    return player != nullptr ? player->GetName() : "none";
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

}  // namespace

StageScreen::StageScreen(Stage& stage, const std::string& name, bool timed, Player* player, const int* levelNumber)
    : Screen(name, timed), player(player), levelNumber(levelNumber), stage_(stage) {
    // The registry has one entry per name, so only one screen of a name may be live at a time: a
    // later one takes over the entry, and the destructor of either erases it.
    stage_.Enter(GetName(), this);
}

StageScreen::~StageScreen() {
    std::string line = "~" + GetName();
    // The menu and the pop-up have no level number and write only their name, as in "~PopUp"; a
    // game screen writes a line such as "~PuzzleScreen level=3 player=Ann".
    if (levelNumber != nullptr) {
        line += " level=" + std::to_string(*levelNumber) + " player=" + NameOf(player);
    }
    stage_.Note(line);
    stage_.Leave(GetName());
}

void StageScreen::Note(const std::string& what) const {
    stage_.Note(GetName() + "." + what);
}

void StageScreen::Update() {
    ++updates;
    // Only updates after BeginClose count towards closing. With closeDelay at 2, IsClosed is still
    // false after the first of them and true after the second.
    if (closing_) {
        ++closingUpdates_;
    }
    Note("Update");
}

void StageScreen::FadeOutMenu() {
    Note("FadeOutMenu");
}

void StageScreen::ResetState() {
    // Whether the roster had been written by then.
    Note("ResetState saved=" + Flag(std::filesystem::exists(kRosterFileName)));
}

// A second call writes another line but does not start the count of closing updates again.
void StageScreen::BeginClose() {
    closing_ = true;
    Note("BeginClose");
}

bool StageScreen::IsClosed() const {
    // The flag is tested as well as the count, since a closeDelay of 0 would otherwise make the
    // screen read as closed from the start.
    return closing_ && closingUpdates_ >= closeDelay;
}

void StageScreen::ShowHelp() {
    Note("ShowHelp");
}

void StageScreen::OnLButtonDown(unsigned, int x, int y) {
    Note("OnLButtonDown(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::OnLButtonUp(unsigned, int x, int y) {
    Note("OnLButtonUp(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::OnRButtonUp(unsigned, int x, int y) {
    Note("OnRButtonUp(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::OnRButtonDown(unsigned, int x, int y) {
    Note("OnRButtonDown(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::OnLButtonDblClk(unsigned, int x, int y) {
    Note("OnLButtonDblClk(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::OnKeyUp(unsigned key, unsigned, unsigned) {
    Note("OnKeyUp(" + std::to_string(key) + ")");
    // Escape on the pop-up menu resumes the game.
    if (GetName() == "PopUp" && key == 27) {
        SetCommand("ResumeGame");
    }
}

void StageScreen::OnKeyDown(unsigned key, unsigned, unsigned) {
    Note("OnKeyDown(" + std::to_string(key) + ")");
}

void StageScreen::OnMouseMove(unsigned, int x, int y) {
    Note("OnMouseMove(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScreen::SetCovered(bool covered) {
    Note("SetCovered(" + Flag(covered) + ")");
}

void StageScreen::AnimateBackground() {
    Note("AnimateBackground");
}

// The destructor of a game screen reads the name through this pointer, so the new player must stay
// alive until the screen is gone or is given another.
void StageScreen::SetPlayer(Player* newPlayer) {
    player = newPlayer;
    Note("SetPlayer(" + NameOf(newPlayer) + ")");
}

void StageScreen::OpenOptions() {
    Note("OpenOptions");
}

// The roster is held by reference, so what Choose does to it is seen at once by its owner.
StageChoice::StageChoice(Stage& stage, Roster& roster) : stage_(stage), roster_(roster) {
    stage_.choice = this;
}

StageChoice::~StageChoice() {
    stage_.Note("~Choice");
    // Cleared without a check that it still points here, so one choice must be destroyed before
    // the next is made.
    stage_.choice = nullptr;
}

void StageChoice::Update() {
    stage_.Note("Choice.Update");
}

void StageChoice::OnLButtonUp(unsigned, int x, int y) {
    stage_.Note("Choice.OnLButtonUp(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageChoice::OnMouseMove(unsigned, int x, int y) {
    stage_.Note("Choice.OnMouseMove(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageChoice::Choose(const std::string& name) {
    auto found = std::find_if(roster_.begin(), roster_.end(),
                              [&](const std::unique_ptr<Player>& player) { return player->GetName() == name; });
    if (found == roster_.end()) {
        roster_.push_back(std::make_unique<Player>(name));
        // push_back may have moved the vector's storage and left the old iterator invalid, so the
        // position is taken afresh.
        found = roster_.end() - 1;
    }
    // Moves the chosen player to the front and keeps the others in order: Ann, Bob, Cid with Cid
    // chosen becomes Cid, Ann, Bob. When the player is already first, nothing moves.
    std::rotate(roster_.begin(), found, found + 1);
    done_ = true;
}

// The curves and the name are kept as the overlay's own copies, so a test can read them whatever
// happens to the vectors passed in.
StageScore::StageScore(Stage& stage, ScoreType type, const std::vector<int>& playerCurve,
                       const std::vector<int>& bestCurve, std::string bestName)
    : type(type), playerCurve(playerCurve), bestCurve(bestCurve), bestName(std::move(bestName)), stage_(stage) {
    stage_.score = this;
}

StageScore::~StageScore() {
    stage_.Note("~Score");
    // As with the choice, the pointer is cleared unconditionally, so two score overlays must not
    // overlap.
    stage_.score = nullptr;
}

void StageScore::Update() {
    // Counts as StageScreen does: closing takes closeDelay updates made after BeginClose.
    if (closing_) {
        ++closingUpdates_;
    }
    stage_.Note("Score.Update");
}

void StageScore::BeginClose() {
    closing_ = true;
    stage_.Note("Score.BeginClose");
}

void StageScore::OnLButtonUp(unsigned, int x, int y) {
    stage_.Note("Score.OnLButtonUp(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void StageScore::OnMouseMove(unsigned, int x, int y) {
    stage_.Note("Score.OnMouseMove(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

ScreenFactories Stage::Factories(bool withGameScreens) {
    ScreenFactories f;
    f.masterScreen = [this](Player* player, int page, bool intro) {
        Note("new MasterScreen page=" + std::to_string(page) + " intro=" + Flag(intro) + " player=" + NameOf(player));
        return std::make_unique<StageScreen>(*this, "MasterScreen", false, player, nullptr);
    };
    f.popUp = [this](int centreX, bool optionsOnly) {
        Note("new PopUp centre=" + std::to_string(centreX) + " options=" + Flag(optionsOnly));
        return std::make_unique<StageScreen>(*this, "PopUp", false, nullptr, nullptr);
    };
    f.playerChoice = [this](Roster& roster) {
        Note("new Choice");
        return std::make_unique<StageChoice>(*this, roster);
    };
    f.scoreScreen = [this](ScoreType type, const std::vector<int>& playerCurve, const std::vector<int>& bestCurve,
                           const std::string& bestName) {
        // What the roster file holds when the score screen opens.
        const Roster saved = RosterFile().Read();
        // Gathers each saved player's levels in mode order, joined by slashes; with three modes
        // the line could end in "saved: Ann=2/0/0 Bob=1/0/0". An empty roster leaves nothing after
        // "saved:".
        std::string levels;
        for (const auto& player : saved) {
            levels += " " + player->GetName() + "=";
            for (int mode = 0; mode < kPlayerModeCount; ++mode) {
                levels += (mode == 0 ? "" : "/") + std::to_string(player->GetLevel(static_cast<PlayerMode>(mode)));
            }
        }
        Note("new Score type=" + std::to_string(static_cast<int>(type)) + " saved:" + levels);
        return std::make_unique<StageScore>(*this, type, playerCurve, bestCurve, bestName);
    };
    // The member is read when the hub asks, not when the factories are made, so a test may set or
    // change the curve afterwards. The score type makes no difference.
    f.referenceCurve = [this](ScoreType) { return referenceCurve; };
    // The three game factories below are then left unset, while the menu and the overlays still
    // work.
    if (!withGameScreens) {
        return f;
    }
    f.puzzleScreen = [this](const PuzzleLevel& level, Player* player, bool timed) {
        Note(std::string("new ") + (timed ? "Timed" : "") + "PuzzleScreen level=" + std::to_string(level.levelNumber) +
             " player=" + NameOf(player));
        // The address of the level number outlives this call, so `level` has to refer to a record
        // that lasts as long as the screen, not to a temporary.
        return std::make_unique<StageScreen>(*this, "PuzzleScreen", timed, player, &level.levelNumber);
    };
    f.blocksScreen = [this](const MonstersLevel& level, Player* player, bool timed) {
        Note(std::string("new ") + (timed ? "Timed" : "") + "BlocksScreen level=" + std::to_string(level.levelNumber) +
             " player=" + NameOf(player));
        return std::make_unique<StageScreen>(*this, "BlocksScreen", timed, player, &level.levelNumber);
    };
    f.stacksScreen = [this](const StacksLevel& level, Player* player) {
        Note("new StacksScreen level=" + std::to_string(level.levelNumber) + " player=" + NameOf(player));
        return std::make_unique<StageScreen>(*this, "StacksScreen", false, player, &level.levelNumber);
    };
    return f;
}

std::vector<std::string> Stage::Take() {
    std::vector<std::string> taken = std::move(journal_);
    // A moved-from vector is valid but its content is unspecified; clearing it makes sure the next
    // journal starts empty.
    journal_.clear();
    return taken;
}

StageScreen* Stage::Find(const std::string& name) const {
    const auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second;
}

// Throws with the name where Find would give null, so a test that expects a live screen fails with
// a clear message.
StageScreen& Stage::Get(const std::string& name) const {
    StageScreen* screen = Find(name);
    if (screen == nullptr) {
        throw std::logic_error("no live screen " + name);
    }
    return *screen;
}

// Compares whole lines, not parts of them, and gives the first match when a line occurs more than
// once.
int IndexOf(const std::vector<std::string>& journal, const std::string& line) {
    const auto found = std::find(journal.begin(), journal.end(), line);
    return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
}

bool Contains(const std::vector<std::string>& journal, const std::string& line) {
    return IndexOf(journal, line) >= 0;
}
