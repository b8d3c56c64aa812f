#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/level_records.h"
#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/menu_picture.h"
#include "screens/game_screen.h"

class LeftCounter;
class ObjectiveCounter;
class Player;
enum class TutoFlag;
class TileBase;
class TileGroup;
class TileTray;
class TilesLeftPanel;

// The game screen of Monsters and timed Monsters. The player drags single
// tiles, dealt one at a time from a tray, and monsters (pieces of 2 to 5
// tiles) onto free cells and turns them by clicks. When the board has no
// mismatched edge and the tray is used up, or the board is full, capture
// time judges the board: fitting tiles are captured and a monster whose
// tiles all fit is destroyed. Every monster destroyed wins the level; in the
// timed game the waiting tile rises in the clock column and loses the level
// when it reaches the top.
class BlocksScreen : public GameScreen {
public:
    BlocksScreen(const MonstersLevel& level, Player* player, bool timed);
    ~BlocksScreen() override;

    // The cells of a monster type as (dx, dy) from its first cell; empty for
    // a type outside 1..12.
    static void GetMonsterShape(int type, std::vector<Point>& out);

    void Update() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    // The right button and key presses do nothing in this game.

    // The opening sequence; play runs at Playing.
    enum class IntroState {
        WaitingForHelp = 0,
        GoalPanel = 1,
        ObjectiveIn = 2,
        LabelFadeIn = 3,
        CounterToCorner = 4,
        TimeBonusIn = 5,
        MenuIn = 6,
        Playing = 7,
    };
    // 1..8 the victory sequence, 9..13 the defeat of the timed game.
    enum class ResultState {
        Playing = 0,
        WinZoom = 1,
        TrophyRow = 2,
        PourBonus = 3,
        CountDownBonus = 4,
        FinalScore = 5,
        FadeTrophies = 6,
        SendWon = 7,
        Won = 8,
        LossZoom = 9,
        LossSlide = 10,
        LossFadeBar = 11,
        LossWaitTile = 12,
        SendLost = 13,
    };

    // The steps of a wave between two monsters. Creating a monster starts
    // Dealing; capture time refills the tray and the next steps show and bank
    // the empty-cell bonus before the next monster comes.
    enum class WavePhase {
        Dealing = 0,         // tiles are dealt one at a time
        TrayRefilling = 1,   // the refilled tray slides in
        EmptyCellBonus = 2,  // the empty-cell bonus is shown and counted
        MonsterDue = 3,      // the bonus is banked: the next monster may come
    };

    // What tests and the headless player look at.
    IntroState GetIntroState() const { return introState_; }
    ResultState GetResultState() const { return resultState_; }
    TileBase* GetWaitingTile() const { return waitingTile_.get(); }
    TileGroup* GetWaitingMonster() const { return waitingMonster_.get(); }
    TileBase* GetHeldTile() const { return hold_.tile; }
    TileGroup* GetHeldMonster() const { return hold_.monster; }
    TileBase* GetDiscardedTile() const { return discardedTile_.get(); }
    bool IsDropPending() const { return dropPending_; }
    bool IsHolding() const { return hold_.IsHolding(); }
    bool IsSticky() const { return hold_.sticky; }
    HitRect GetWaitingSpot() const { return waitingSpot_; }
    HitRect GetMonsterBox() const { return monsterBox_; }
    const TileTray* GetTray() const { return tray_.get(); }
    int GetTrayCount() const { return trayCount_; }
    int GetNextMonsterId() const { return nextMonsterId_; }
    WavePhase GetWavePhase() const { return wavePhase_; }
    bool IsNewWaveDue() const { return newWaveDue_; }
    bool AreAllMonstersGone() const { return allMonstersGone_; }
    bool HasNoMismatch() const { return noMismatch_; }
    const ObjectiveCounter* GetObjectiveCounter() const { return objectiveCounter_.get(); }
    const TilesLeftPanel* GetTilesLeftPanel() const { return tilesLeftPanel_.get(); }
    const MenuPicture& GetNotValidSign() const { return notValid_; }
    SpriteHandle GetBarSprite() const { return barSprite_; }
    // The upright picture of monster id (1..), or null.
    const MenuPicture* GetMonsterPicture(int id, int orientation) const;
    int GetMonstersLeft() const { return monstersLeft_; }
    int GetCaptureTimes() const { return captureTimes_; }

    // Every tile of every monster made so far, by where it is. No sequence
    // of input may change made - (onBoard + inHand + destroyed).
    struct MonsterTileCount {
        int made = 0;       // tiles of all the monsters made
        int onBoard = 0;    // monster tiles on the board
        int inHand = 0;     // tiles of the waiting monster and of one lifted off the board
        int destroyed = 0;  // tiles of monsters destroyed at capture time
        bool operator==(const MonsterTileCount&) const = default;
    };
    MonsterTileCount CountMonsterTiles() const;

    static constexpr int kDecorationCount = 30;
    static constexpr int kStripeCount = 13;

protected:
    std::unique_ptr<Screen> MakeHelpScreen(bool timed) const override;
    void OnHelpClosed() override;
    bool HoldsVictoryStep(VictoryStep step) const override;
    void OnVictoryStepReached(VictoryStep step) override;

private:
    // How far a press on a piece has gone.
    enum class HoldPhase {
        None,     // nothing in hand: a press may pick a piece up
        Pressed,  // in hand, not moved far: a release is a click that turns it
        Dragged,  // moved far enough to count as a drag: a release puts it down
    };
    // The piece under the pointer. The held tile is the waiting tile or
    // liftedTile, a tile taken off the board; the held monster is the
    // waiting monster or liftedMonster. A monster turned by a click stays
    // the held monster with nothing in hand until its turn ends.
    struct Hold {
        TileBase* tile = nullptr;
        std::unique_ptr<TileBase> liftedTile;
        TileGroup* monster = nullptr;
        std::unique_ptr<TileGroup> liftedMonster;
        HitRect origin;       // where the piece came from; a drop that fails puts it back
        Point pressPoint;     // where the button went down on a monster
        Point monsterCentre;  // the held monster's centre when it was picked up
        HoldPhase phase = HoldPhase::None;
        bool sticky = false;  // a drop failed: the piece stays on the pointer
        bool IsHolding() const { return phase != HoldPhase::None; }
        bool IsDragged() const { return phase == HoldPhase::Dragged; }
    };
    // The timed clock's picture grows to a tenth above its size, then
    // shrinks to a tenth below it.
    enum class ClockPulse { Shrinking = -1, Growing = 1 };

    // The four pictures of one monster: upright, "_90", "_180", "_270".
    using MonsterPictures = std::array<std::unique_ptr<MenuPicture>, 4>;

    // Construction.
    void MakeDecorations();
    void MakeFrame();
    void MakePawns();
    void MakeEndImages();
    void MakeTimedImages();
    void LoadSounds();
    void StockTray(int gemColour);
    std::unique_ptr<MenuPicture> MakePicture(const std::string& path, int x, int y);

    // Input.
    void PickUp(int x, int y);
    void PickUpBoardTile(int x, int y);
    void ShowNotValidSign(int x, int y);
    void ReleaseTile(int x, int y);
    void ReleaseMonster(int x, int y);
    void ClearHold();
    void TurnHeldMonster();
    bool CellIsFree(int px, int py, Point* cell = nullptr) const;
    // The first tile centre of the group that is not on a free playable
    // cell; 0 all free, 1 off the board or not playable, 2 a taken cell.
    int FirstMonsterCellFault(const TileGroup& group) const;
    void DropMonster();
    // Snaps the group's top-left to the top-left of the cell under its
    // top-left moved by probeOffset. Dragged and dropped monsters probe half
    // a cell in, so that every tile lands on the cell holding its centre.
    void SnapMonsterToCell(TileGroup& group, int probeOffset);
    int HalfCell() const;
    void CentrePictures(int monsterId, Point centre);
    void BringPicturesToFront(int monsterId);

    // The tick.
    void UpdateAnimations();
    void UpdateAllGemsBonus();
    void UpdateOpening();
    void UpdateCounters();
    void UpdateVictory();
    void UpdateDefeat();
    void UpdateMenuButton();
    void UpdateMonsterPictures();
    void PlayStep();
    void FitTutorial();
    void PutDownStickyTimedTile();
    void CaptureTime();
    int CountMonstersGone(const std::vector<int>& tilesPerMonster) const;
    // Adds the tiles of the monsters that had tiles before the pass and
    // have none after it (the board's tiles per monster id).
    void CountDestroyedMonsterTiles(const std::vector<int>& tilesBefore, const std::vector<int>& tilesAfter);
    void SendMonstersToHuntingBoard(const std::vector<int>& tilesPerMonster);
    void UpdateRisingTile();
    void UpdateWaitingTile();
    void UpdateHeldPieces();
    void UpdateMismatchMarkers();
    void ProgressWave();
    void CreateMonster(int type);
    void DealTile();
    void DiscardTile(std::unique_ptr<TileBase> tile);
    bool SendBlackTileToFreeCell(TileBase& tile);
    void CheckWin();
    void PlaceTrophyRow();
    void OpenTutorial(const std::string& image, int x, int y, bool offsetHint = false);
    // True once per player and flag, in the untimed game with no card open;
    // the flag is cleared then.
    bool TakeTutorial(TutoFlag flag);
    void MarkBoardChanged();
    Size VisiblePictureSize(int monsterId) const;
    std::unique_ptr<TileBase>& HeldTileOwner();
    std::unique_ptr<TileGroup>& HeldMonsterOwner();
    static void Play(const std::string& sound);

    std::unique_ptr<TileBase> waitingTile_;
    std::unique_ptr<TileGroup> waitingMonster_;
    HitRect waitingSpot_;
    HitRect monsterBox_;
    // True while the waiting tile is a black tile travelling to a cell by
    // itself, to be put down when its move ends; no one has it in hand, so
    // it is no part of the hold.
    bool dropPending_ = false;
    std::unique_ptr<TileBase> discardedTile_;
    Hold hold_;
    int columns_ = 0;
    int rows_ = 0;
    bool rebuildEdges_ = false;
    // Set once capture time has judged a full board; any change to the
    // board clears it, so a full board that nothing changes is judged once.
    bool fullBoardJudged_ = false;
    bool newWaveDue_ = true;
    int nextMonsterId_ = 1;
    std::vector<Point> topList_, rightList_, bottomList_, leftList_;
    const MonstersLevel* level_;
    std::unique_ptr<TileTray> tray_;
    int trayCount_ = 0;
    std::vector<SpriteHandle> badFitMarkers_;
    std::vector<std::unique_ptr<MenuPicture>> decorations_;
    std::vector<MonsterPictures> pictures_;  // index = monster id - 1
    IntroState introState_ = IntroState::WaitingForHelp;
    ResultState resultState_ = ResultState::Playing;
    std::unique_ptr<LeftCounter> leftCounter_;
    MenuPicture goalPanel_;
    std::unique_ptr<ObjectiveCounter> objectiveCounter_;
    std::unique_ptr<TilesLeftPanel> tilesLeftPanel_;
    MenuPicture huntingBoard_;
    MenuPicture emptyCells_;
    bool allMonstersGone_ = false;
    WavePhase wavePhase_ = WavePhase::MonsterDue;
    MenuPicture clock_;
    SpriteHandle barSprite_ = 0;
    SpriteHandle ballSprite_ = 0;
    std::vector<SpriteHandle> stripes_;
    int stripeIndex_ = 0;
    int tickCounter_ = 0;
    ClockPulse clockPulse_ = ClockPulse::Growing;
    float stripeAccumulator_ = 0.0f;
    MenuPicture notValid_;
    bool noMismatch_ = true;
    int monstersLeft_ = 0;
    int captureTimes_ = 0;
    int monsterTilesMade_ = 0;
    int monsterTilesDestroyed_ = 0;
};
