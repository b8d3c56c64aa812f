#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/menu_picture.h"

class Gem;
class Player;
class ScorePanel;
class TileBase;
enum class TutoFlag;
class TimeBonusCounter;
class TutoPopUp;

// The last steps of every game's victory, numbered as the three games number
// them in their own result states: the score panel takes its final layout,
// the time bonus is poured into the score and counted down, the final score
// is shown, the win picture fades and "GameWon" is left.
enum class VictoryStep {
    WinPictureZooming = 2,   // until the win picture stands still
    ScoreToFinalLayout = 3,  // until the score panel is in its final layout
    BonusCountingDown = 4,   // while the time bonus runs down
    ScoreCountingUp = 5,     // until the score has counted up to its target
    FinalScoreShown = 6,     // until the final score stands still
    WinPictureFading = 7,    // until the win picture has faded out
    Won = 8,                 // "GameWon" is left
};

// A game's result state as a victory step, for the states that are one.
template <class State>
constexpr VictoryStep ToVictoryStep(State state) {
    return static_cast<VictoryStep>(state);
}

// What the Puzzle, Stacks and Monsters screens have in common: the score
// panel, the time bonus, the gem pawns and the all-gems bonus, the help screen
// and the tutorial card that hold the game still, the menu button, the
// falling decor, the clock's bell and the end of the victory. Each game's
// screen adds its own board rules and sequences.
class GameScreen : public Screen {
public:
    // The player is the hub's and outlives the screen.
    GameScreen(const std::string& name, bool timed, Player* player);
    ~GameScreen() override;

    void ShowHelp() override;
    int GetScore() const override;
    // The input a game does not take does nothing.
    void OnLButtonDown(unsigned /*flags*/, int /*x*/, int /*y*/) override {}
    void OnLButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) override {}
    void OnRButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) override {}
    void OnRButtonDown(unsigned /*flags*/, int /*x*/, int /*y*/) override {}
    void OnLButtonDblClk(unsigned /*flags*/, int /*x*/, int /*y*/) override {}
    void OnKeyUp(unsigned /*key*/, unsigned /*repeatCount*/, unsigned /*flags*/) override {}
    void OnKeyDown(unsigned /*key*/, unsigned /*repeatCount*/, unsigned /*flags*/) override {}
    void OnMouseMove(unsigned /*flags*/, int /*x*/, int /*y*/) override {}

    // What tests and the headless players look at.
    const ScorePanel* GetScorePanel() const { return scorePanel_.get(); }
    const TimeBonusCounter* GetTimeBonus() const { return timeBonus_.get(); }
    const Screen* GetHelpScreen() const { return helpScreen_.get(); }
    const TutoPopUp* GetTutoPopUp() const { return tutoPopUp_.get(); }
    // One pawn per colour, entry i - 1 for colour i.
    const std::vector<std::unique_ptr<MenuPicture>>& GetPawns() const { return pawns_; }
    const MenuPicture& GetPawn(int colour) const { return *pawns_[colour - 1]; }
    int GetPawnCount() const { return static_cast<int>(pawns_.size()); }
    bool IsColourCollected(int colour) const { return colourCollected_[colour - 1] != 0; }
    const MenuPicture& GetFrame() const { return frame_; }
    const MenuPicture& GetLogo() const { return logo_; }
    const MenuPicture& GetBonusValue() const { return bonusValue_; }
    const MenuPicture& GetWinPicture() const { return winPicture_; }
    const HoverButton& GetMenuButton() const { return menuButton_; }
    bool IsMenuHovered() const { return menuHovered_; }

protected:
    // The game's help screen: the one of its timed variant when asked for.
    virtual std::unique_ptr<Screen> MakeHelpScreen(bool timed) const = 0;
    // Play has closed the help screen: a level that waited for it starts.
    virtual void OnHelpClosed() = 0;

    // True while the help screen or a tutorial card holds the game still;
    // the help opens by itself when opensLevelHelp, and a card that has
    // finished goes in the tick it finishes.
    bool HoldForHelpAndCard(bool opensLevelHelp);
    // True when the help screen or the open card took the release.
    bool HelpTakesLButtonUp(unsigned flags, int x, int y);
    bool CardTakesLButtonUp(unsigned flags, int x, int y);
    bool CardTakesKeyUp(unsigned key, unsigned repeatCount, unsigned flags);
    // True once per player and card, while no card is open; the player's
    // flag for it is cleared then.
    bool TakeTutoFlag(TutoFlag flag);
    // The menu button is hovered while the pointer is over it in play; it
    // sounds once on the way in.
    void UpdateMenuHover(int x, int y, bool playing);

    // One tick of the time bonus: it runs down only while the game is played.
    void UpdateTimeBonus(bool playing);

    // When a faded-out gem leaves the screen: in the tick after its fade
    // ends, or in the same tick.
    enum class FadedGems { GoNextTick, GoAtOnce };
    void UpdateGems(FadedGems faded);
    bool AnyGemMoving() const;
    // Takes the gems the board has set free: the first of a colour flies to
    // its pawn, which throbs after pawnThrobDelay ticks; another of that
    // colour fades out.
    void TakeBoardGems(int pawnThrobDelay);
    bool AllColoursCollected() const;
    bool ArePawnsIdle() const;
    bool AreBonusPicturesRunning() const;
    // Every colour collected: the pawns throb, the two bonus pictures zoom
    // in and climb away, and the points go into the score.
    void GiveAllGemsBonus(int points);

    // When the last step of the time bonus's count-down ends it: in the tick
    // after it, when the counter is seen at zero, or in the same tick.
    enum class BonusCountDown { EndsNextTick, EndsAtOnce };
    // The victory steps a game waits longer for, and what it adds to a step
    // it has just reached.
    virtual bool HoldsVictoryStep(VictoryStep /*step*/) const { return false; }
    virtual void OnVictoryStepReached(VictoryStep /*step*/) {}
    // Runs the victory's common steps from `step` as far as they go this
    // tick and returns the step reached.
    VictoryStep UpdateVictoryEnd(VictoryStep step, BonusCountDown countDown);
    // The same on a game's own result state, whose victory steps carry the
    // numbers of VictoryStep; other states are left as they are.
    template <class State>
    void RunVictoryEnd(State& state, BonusCountDown countDown) {
        const VictoryStep step = ToVictoryStep(state);
        if (step >= VictoryStep::WinPictureZooming && step < VictoryStep::Won) {
            state = static_cast<State>(UpdateVictoryEnd(step, countDown));
        }
    }

    // One tick of the clock's warning bell: it rings, one bell and then the
    // other, once more than `interval` ticks have gone by since it last rang.
    void TickBell(int interval);

    // One tick of a tile's effects; once its animation is over they show
    // their final state, and the answer is false.
    static bool TickTile(TileBase& tile);
    // A tile with a blank (white) side, which the white-side card explains.
    static bool HasBlankSide(const TileBase& tile);
    // One tick of a falling square of the decor.
    static void FallDecoration(MenuPicture& decoration);

    // Back to the menus' music once the level is over.
    static void RestartMainMusic();

    Player* player_;
    std::unique_ptr<ScorePanel> scorePanel_;
    std::unique_ptr<TimeBonusCounter> timeBonus_;
    std::unique_ptr<Screen> helpScreen_;
    std::unique_ptr<TutoPopUp> tutoPopUp_;
    std::vector<std::unique_ptr<MenuPicture>> pawns_;
    std::vector<unsigned char> colourCollected_;
    bool allGemsBonusGiven_ = false;
    // Gems on their way to a pawn or resting on it (the list may hold
    // empty entries, dropped on the next tick), and gems fading out.
    std::vector<std::unique_ptr<Gem>> gems_;
    std::vector<std::unique_ptr<Gem>> fadingGems_;
    MenuPicture frame_;
    MenuPicture logo_;
    MenuPicture gemsBonus_;
    MenuPicture bonusValue_;
    MenuPicture winPicture_;
    MenuPicture gameOver_;
    HoverButton menuButton_;
    bool menuHovered_ = false;
    int bellCounter_ = 0;
    std::string bellName_ = "Bell1";
};
