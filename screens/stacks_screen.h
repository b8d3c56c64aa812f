#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "board/level_records.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/menu_picture.h"
#include "screens/animation_order.h"
#include "screens/game_screen.h"

class LeftCounter;
class ObjectiveCounter;
class Player;
class TileBase;
class TileStack;

// The Stacks game: single tiles come from four stacks at the right of the
// screen, wait above the well, fall into it and are moved sideways and turned
// by the player until they land. A line across the well counts toward the
// level's goal; the level is won when every line is made and lost when a
// landing tile cannot be put down inside the well. The hub makes it from the
// level record and the current player (it owns neither) and acts on the words
// it leaves: "Menu", "GameWon", "GameLost".
class StacksScreen : public GameScreen {
public:
    // The steps of the intro in which the goal is shown.
    enum class IntroState {
        NotStarted = 0,       // before the first update, or while the help is open
        BannerSliding = 1,    // "NumberOfLines.png" slides in
        CounterBouncing = 2,  // the objective counter bounces to the middle
        LabelFadingIn = 3,    // the lines label fades in, the banner out
        CounterMoving = 4,    // the objective counter moves to its place
        CyclingStarted = 5,   // badges and label start cycling colours
        MenuFadingIn = 6,     // the menu button and the time bonus fade in
        Playing = 7,
    };
    // 0 while playing; 1 to 8 the victory, 9 to 11 the defeat.
    enum class ResultState {
        Playing = 0,
        EmptyCellBonus = 1,
        YouWin = 2,
        FinalLayout = 3,
        PouringTimeBonus = 4,
        TimeBonusPoured = 5,
        FinalScore = 6,
        WinFading = 7,
        GameWonSent = 8,
        Lost = 9,
        GameOverShown = 10,
        GameOverFading = 11,
    };

    StacksScreen(const StacksLevel* level, Player* player);
    ~StacksScreen() override;

    void Update() override;
    // Mouse presses do nothing in this game: the releases act.
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    // Starts the next fill of the tile stack with the next wave's values (the
    // last wave repeats for ever); false when there is no board or record.
    bool NextWave();
    // Puts gem tiles of up to three colours not collected yet into the stack.
    void AddMissingGemTiles();

    // What tests and the headless player look at.
    IntroState GetIntroState() const { return introState_; }
    ResultState GetResultState() const { return resultState_; }
    const TileBase* GetFallingTile() const { return fallingTile_.get(); }
    const TileBase* GetIncomingTile() const { return incomingTile_.get(); }
    int GetColumn() const { return column_; }
    int GetColumns() const { return columns_; }
    int GetFallSpeed() const { return fallSpeed_; }
    int GetLinesLeft() const { return linesLeft_; }
    int GetWaveIndex() const { return waveIndex_; }
    bool IsSettled() const { return settled_; }
    const std::deque<AnimationOrder>& GetOrders() const { return orders_; }
    const TileStack* GetTileStack() const { return tileStack_.get(); }
    const ObjectiveCounter* GetObjectiveCounter() const { return objectiveCounter_.get(); }
    const LeftCounter* GetLinesCounter() const { return linesCounter_.get(); }
    Point GetPresetPoint() const { return presetPoint_; }
    const MenuPicture& GetBanner() const { return banner_; }
    const MenuPicture& GetDecoration(int i) const { return decorations_[i]; }
    static constexpr int kDecorationCount = 30;

protected:
    std::unique_ptr<Screen> MakeHelpScreen(bool timed) const override;
    void OnHelpClosed() override;
    bool HoldsVictoryStep(VictoryStep step) const override;

private:
    // The per-tick steps, in the order the update runs them.
    void UpdateDecorations();
    void OpenLineTutorial();
    void UpdateAllGemsBonus();
    void UpdateVictory();
    void UpdateDefeat();
    void UpdateIntro();
    void OpenFallingTileTutorials();
    void CarryOutOrders();
    void SupplyTile();
    void FallAndLand();
    void SettlePass();
    bool AreBonusPicturesIdle() const;
    void FadeOutTheGame();

    // Opens a tutorial card when none is open and the player has not seen
    // it yet; the flag is cleared when the card opens.
    bool OpenTutorial(int flag, const char* image, int x, int y);
    void OpenPopUp(const char* image, int x, int y, bool offsetHint);
    bool IsPlayerOnFirstLevels() const;

    const StacksLevel* level_;
    int waveIndex_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::unique_ptr<TileBase> fallingTile_;
    int column_ = 0;
    std::unique_ptr<TileBase> incomingTile_;
    int fallSpeed_ = 0;
    int baseSpeed_ = 0;
    int startSpeed_ = 0;
    std::deque<AnimationOrder> orders_;
    bool settled_ = true;
    std::unique_ptr<TileStack> tileStack_;
    IntroState introState_ = IntroState::NotStarted;
    ResultState resultState_ = ResultState::Playing;
    MenuPicture banner_;
    std::unique_ptr<LeftCounter> linesCounter_;
    int linesLeft_ = 0;
    std::unique_ptr<ObjectiveCounter> objectiveCounter_;
    std::array<MenuPicture, kDecorationCount> decorations_;
    MenuPicture emptyBoxes_;
    Point presetPoint_{};
};
