#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "board/level_records.h"
#include "board/tile_base.h"
#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/menu_picture.h"
#include "screens/animation_order.h"
#include "screens/game_screen.h"

class Player;
class ProgressBar;

// The game screen of Puzzle and of its timed variant. The board, full of
// tiles, sits in a ring of border triangles; the player turns tiles by
// clicks, and every tile whose four sides fit is captured, lights its cell's
// star and lets a new tile in from the side whose turn it is. The level is won
// when every playable cell carries a star; it is lost when no move is left
// (untimed) or when the clock's hand reaches the chrono (timed).
//
// The constructor makes only the decor; the board and its panels are built by
// the update that starts the level (the first one, or the first after the
// help screen of the first level has been closed).
class PuzzleScreen : public GameScreen {
public:
    enum class IntroState {
        NotStarted = 0,
        StartRequested = 1,
        PanelsAppearing = 2,
        Playing = 3,
    };
    // 1 to 8 the victory sequence, 9 to 11 the defeat sequence; each state is
    // named after what it waits for.
    enum class ResultState {
        Playing = 0,
        AwaitBoardForVictory = 1,
        AwaitWinPicture = 2,
        AwaitFinalLayout = 3,
        CountingDownBonus = 4,
        AwaitScoreArrival = 5,
        AwaitScoreStill = 6,
        AwaitWinFadeOut = 7,
        Won = 8,
        AwaitBoardForDefeat = 9,
        AwaitGameOver = 10,
        AwaitClockFadeOut = 11,
    };

    // Ticks without a capture or explosion before the untimed game shows a
    // hint, or gives up when there is none.
    static constexpr int kIdleLimit = 750;
    // The level and the player are the hub's and outlive the screen.
    PuzzleScreen(const PuzzleLevel* level, Player* player, bool timed);
    ~PuzzleScreen() override;

    void Update() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void SetCovered(bool covered) override;

    // What tests and the headless player look at.
    IntroState GetIntroState() const { return introState_; }
    ResultState GetResultState() const { return resultState_; }
    const TileBase* GetWaitingTile() const { return waitingTile_.get(); }
    Point GetEntryPoint(int side) const { return entryPoints_[side]; }
    int GetEntrySide() const { return entrySide_; }
    bool IsMoveUnderWay() const { return moveFlag_; }
    int GetIdleCounter() const { return idleCounter_; }
    int GetQueuedOrderCount() const { return static_cast<int>(orders_.size()); }
    const AnimationOrder* GetFirstOrder() const { return orders_.empty() ? nullptr : &orders_.front(); }
    const ProgressBar* GetProgressBar() const { return progressBar_.get(); }
    const MenuPicture& GetNoValidMove() const { return noValidMove_; }
    const std::vector<std::unique_ptr<MenuPicture>>& GetDecorations() const { return decorations_; }
    Point GetCapturePoint() const { return capturePoint_; }
    // The timed clock.
    const std::vector<Point>& GetClockPath() const { return clockPath_; }
    int GetClockPosition() const { return clockPosition_; }
    int GetClockAccumulator() const { return clockAccumulator_; }
    int GetClockStepTicks() const;
    const SpriteGroup* GetHandGroup() const { return handGroup_.get(); }
    const SpriteGroup* GetChronoGroup() const { return chronoGroup_.get(); }
    const std::array<SpriteHandle, 4>& GetClockSprites() const { return clockSprites_; }

protected:
    // The board of the level, made by the level build; tests put boards with
    // faults of their own in its place.
    virtual std::unique_ptr<CGrid> MakeBoard(int columns, int rows, int originX, int originY, int colourCount);
    std::unique_ptr<Screen> MakeHelpScreen(bool timed) const override;
    void OnHelpClosed() override;

private:
    void BuildLevel();
    void BuildEntryPoints();
    void PlaceProgressItems();
    void BuildClockImages();
    void ChooseClockCells();
    void BuildClockPath();
    void StartLevel();

    // Steps of one tick.
    void UpdateDecorations();
    void UpdateAllGemsBonus();
    void UpdateProgressAndWin();
    void UpdateMenuHighlight();
    void UpdateVictory();
    void UpdateDefeat();
    void UpdateClock();
    void TakeOrder();
    void UpdateWaitingTile();
    void OpenTutorials();
    void Settle();
    void PlaceWaitingTile();
    void Resolve();
    void OpenStarTutorial();
    void ApplyIdleRule();

    void SetClockBack();
    // The hand's top-left for path point p left `ticks` ticks ago.
    Point HandPoint(int p, int ticks) const;
    void BringClockToFront();
    void FadeOutFrameAndTile();
    bool IsTileIdle() const { return waitingTile_ && !waitingTile_->IsAnimating(); }
    void OpenTutoPopUp(const std::string& image, Point at);

    std::unique_ptr<TileBase> waitingTile_;
    std::array<Point, 4> entryPoints_{};
    int entrySide_ = 0;
    int columns_ = 5;
    int rows_ = 5;
    std::deque<AnimationOrder> orders_;
    bool moveFlag_ = true;
    const PuzzleLevel* level_;
    std::vector<Point> topList_;
    std::vector<Point> rightList_;
    std::vector<Point> bottomList_;
    std::vector<Point> leftList_;
    std::unique_ptr<ProgressBar> progressBar_;
    IntroState introState_ = IntroState::NotStarted;
    ResultState resultState_ = ResultState::Playing;
    std::vector<std::unique_ptr<MenuPicture>> decorations_;
    bool covered_ = false;
    Point capturePoint_{0, 0};
    // The timed clock: the hand travels along the border path towards the
    // chrono and is set back one point by every capturing move.
    std::unique_ptr<SpriteGroup> handGroup_;
    std::unique_ptr<SpriteGroup> chronoGroup_;
    // TC_TdMBckg, TC_PetitChrono3D, TC_TdMEmpreinte, TC_TdM: also the order in
    // which they are brought to the front.
    std::array<SpriteHandle, 4> clockSprites_{};
    bool hasClockCells_ = false;
    Point clockTopCell_{};
    Point clockBottomCell_{};
    std::vector<Point> clockPath_;
    int clockPosition_ = 0;
    int clockAccumulator_ = 0;
    MenuPicture noValidMove_;
    int idleCounter_ = 0;
};
