// One tick of the Puzzle screen: the help screen of the first level, the
// tutorial cards, the panels' entry, the queued quarter turns, the settle
// loop that places the waiting tile, lets the board tiles slide and resolves
// bombs, captures and gems, the clock of the timed game, the hint and the
// loss rule of the untimed game, and the victory and defeat sequences.

#include <string>

#include "board/cell_sides.h"
#include "board/gem.h"
#include "engine/command_words.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_to.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/frame_counter.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"

#include "player/player.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/progress_bar.h"
#include "screens/puzzle_screen.h"
#include "screens/puzzle_screen_layout.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

using namespace puzzle_layout;
using namespace game_effects;

namespace {

// A missing group counts as finished, so a wait on the clock's groups passes at once when they
// were not built.
bool IsRunning(const SpriteGroup* group) {
    return group != nullptr && group->IsEffectRunning();
}

// The defeat's states come after the victory's: from the first of them on
// the level is lost and the progress bar no longer judges a win.
bool IsInDefeat(PuzzleScreen::ResultState state) {
    return state >= PuzzleScreen::ResultState::AwaitBoardForDefeat;
}

}  // namespace

// The victory's last states carry the numbers of the common steps.
static_assert(ToVictoryStep(PuzzleScreen::ResultState::AwaitWinPicture) == VictoryStep::WinPictureZooming &&
              ToVictoryStep(PuzzleScreen::ResultState::Won) == VictoryStep::Won);

// The first half runs the pictures, effects and result sequences on each tick that
// HoldForHelpAndCard lets through. The second half, from UpdateClock on, runs only while the
// result is Playing. A win found by UpdateProgressAndWin therefore stops play in the same tick,
// while a defeat set in the second half is picked up by UpdateDefeat on the next one.
void PuzzleScreen::Update() {
    ++idleCounter_;
    if (HoldForHelpAndCard(introState_ == IntroState::NotStarted && level_->levelNumber == 0)) {
        return;
    }
    ProfilerBegin(ToIndex(ProfilerSection::PuzzleUpdateVisuals));
    gameOver_.TickEffect();
    noValidMove_.TickEffect();
    UpdateTimeBonus(introState_ == IntroState::Playing && resultState_ == ResultState::Playing);
    // Level 0 stays in NotStarted until a start is requested; the other levels are built on their
    // first tick.
    if (introState_ == IntroState::StartRequested ||
        (introState_ == IntroState::NotStarted && level_->levelNumber != 0)) {
        StartLevel();
    }
    // Play waits until the menu button, both panels and the clock's zooming groups are at rest.
    // Until then the clock, the tutorials and the menu highlight hold back.
    if (introState_ == IntroState::PanelsAppearing && !menuButton_.Picture().IsEffectRunning() &&
        !progressBar_->IsBusy() && !scorePanel_->IsBusy() && !IsRunning(handGroup_.get()) &&
        !IsRunning(chronoGroup_.get())) {
        introState_ = IntroState::Playing;
    }
    menuButton_.Picture().TickEffect();
    UpdateVictory();
    UpdateDefeat();
    if (IsTimed()) {
        TickEffectAndDropFinished(handGroup_.get());
        TickEffectAndDropFinished(chronoGroup_.get());
    }
    winPicture_.TickEffect();
    UpdateDecorations();
    logo_.TickEffect();
    // Once a bonus picture has gone, the stars come back over the board.
    const bool starsMayReturn = !covered_ && resultState_ == ResultState::Playing;
    for (MenuPicture* bonus : {&gemsBonus_, &bonusValue_}) {
        bonus->TickEffect();
        if (!bonus->IsEffectRunning() && starsMayReturn && GetBoard() != nullptr) {
            GetBoard()->SetStarsOnTop(true);
        }
    }
    UpdateGems(FadedGems::GoNextTick);
    UpdateAllGemsBonus();
    for (const auto& pawn : pawns_) {
        pawn->TickEffect();
    }
    if (scorePanel_) {
        // The points move over before the panel updates and before the win test further down,
        // which waits for the panel to stop counting.
        if (CGrid* board = GetBoard()) {
            scorePanel_->Add(board->TakePuzzlePoints());
        }
        scorePanel_->Update();
    }
    frame_.TickEffect();
    // The bar still updates during the victory; after a loss it is left as it stands.
    if (!IsInDefeat(resultState_)) {
        UpdateProgressAndWin();
    }
    UpdateMenuHighlight();
    if (CGrid* board = GetBoard()) {
        board->Update();
    }
    // UpdateWaitingTile lies beyond the return below, so in a defeat the tile is ticked here;
    // otherwise the fade queued by FadeOutFrameAndTile would not advance.
    if (IsInDefeat(resultState_) && waitingTile_) {
        TickTile(*waitingTile_);
    }
    // The profiler section is closed here as well, because this return skips the ProfilerEnd that
    // follows the waiting tile's update.
    if (resultState_ != ResultState::Playing) {
        ProfilerEnd(ToIndex(ProfilerSection::PuzzleUpdateVisuals));
        return;
    }
    UpdateClock();
    TakeOrder();
    UpdateWaitingTile();
    ProfilerEnd(ToIndex(ProfilerSection::PuzzleUpdateVisuals));
    OpenTutorials();
    ProfilerBegin(ToIndex(ProfilerSection::PuzzleUpdateResolution));
    Settle();
    OpenStarTutorial();
    ApplyIdleRule();
    ProfilerEnd(ToIndex(ProfilerSection::PuzzleUpdateResolution));
}

void PuzzleScreen::StartLevel() {
    // The build comes first because it creates the time bonus, the panels and the clock groups
    // that the lines below and the next checks in Update use.
    BuildLevel();
    timeBonus_->SetEffect(std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
    menuButton_.Picture().SetEffect(std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
    // BuildClockImages makes both groups together, so testing the chrono covers the hand too.
    if (IsTimed() && chronoGroup_) {
        chronoGroup_->SetEffect(
            std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kChronoZoomDelay, "PreBom", "Bom"));
        handGroup_->SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kHandZoomDelay, "PreBom", "Bom"));
    }
    // Leaving NotStarted and StartRequested keeps Update from building the level a second time.
    introState_ = IntroState::PanelsAppearing;
}

void PuzzleScreen::UpdateDecorations() {
    for (const auto& decoration : decorations_) {
        FallDecoration(*decoration);
    }
}

void PuzzleScreen::UpdateAllGemsBonus() {
    // An empty colour list earns no bonus. Otherwise the bonus waits until the colours are
    // complete, no gem is moving and the pawns are idle.
    if (allGemsBonusGiven_ || colourCollected_.empty() || AnyGemMoving() || !AllColoursCollected() || !ArePawnsIdle()) {
        return;
    }
    GiveAllGemsBonus(level_->colourCount * game_layout::kAllGemsPointsPerColour);
    // The stars go below the bonus pictures until they have gone.
    if (CGrid* board = GetBoard()) {
        board->SetStarsOnTop(false);
    }
}

void PuzzleScreen::UpdateProgressAndWin() {
    if (!progressBar_) {
        return;
    }
    CGrid* board = GetBoard();
    // One step per tick: the bar follows the stars at its own pace.
    if (board != nullptr && board->CountRunningStars() > progressBar_->GetStep()) {
        progressBar_->Advance();
    }
    progressBar_->Update();
    // The step count is the number of playable cells, so a full bar means the stars have reached
    // that number. The win still waits for the bonus pictures, board, score and gems to come to
    // rest. The test for Playing matters because this method also runs during the victory and
    // would otherwise restart it.
    if (progressBar_->GetStep() == progressBar_->GetStepCount() && resultState_ == ResultState::Playing &&
        !AreBonusPicturesRunning() && board != nullptr && !board->IsEffectRunning() && !board->IsBusy() &&
        !scorePanel_->IsCounting() && !AnyGemMoving()) {
        resultState_ = ResultState::AwaitBoardForVictory;
    }
}

void PuzzleScreen::UpdateMenuHighlight() {
    // Before play the button's picture still carries the fade-in from StartLevel, so hovering must
    // not touch it yet.
    if (g_Renderer == nullptr || introState_ < IntroState::Playing) {
        return;
    }
    menuButton_.CrossFade(menuHovered_);
}

void PuzzleScreen::UpdateVictory() {
    CGrid* board = GetBoard();
    // UpdateProgressAndWin sets this state later in a tick than this method runs, so the board and
    // the score are checked again a tick later. The change to AwaitWinPicture at the end makes the
    // block run once.
    if (resultState_ == ResultState::AwaitBoardForVictory && board != nullptr && !board->IsEffectRunning() &&
        !board->IsBusy() && !AreBonusPicturesRunning() && !scorePanel_->IsCounting()) {
        board->SetStarsOnTop(false);
        if (g_Renderer != nullptr) {
            g_Renderer->BringToFront(winPicture_.GetSprite());
        }
        winPicture_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Victory"));
        board->FadeOutBoard(false);
        // No waiting tile exists from here on, so code that runs after a win has to test the
        // pointer first.
        waitingTile_.reset();
        RestartMainMusic();
        if (IsTimed()) {
            if (chronoGroup_) chronoGroup_->SetEffect(std::make_unique<FadeOut>(kNoDelay, kClockFadeTicks));
            if (handGroup_) handGroup_->SetEffect(std::make_unique<FadeOut>(kNoDelay, kClockFadeTicks));
        }
        resultState_ = ResultState::AwaitWinPicture;
    }
    // The shared ending relies on the state numbers that the static_assert above ties to the
    // common victory steps; renumbering the states needs both sides changed.
    RunVictoryEnd(resultState_, BonusCountDown::EndsNextTick);
}

void PuzzleScreen::FadeOutFrameAndTile() {
    frame_.DropEffect();
    frame_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks));
    if (waitingTile_) {
        waitingTile_->QueueEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks), true);
    }
}

// Both games go from AwaitBoardForDefeat to AwaitGameOver. The untimed one then reports the loss
// once its picture sequence has ended; the timed one passes through AwaitClockFadeOut first. The
// blocks follow one another in a single call, so the effects just set are what keeps the next
// block waiting.
void PuzzleScreen::UpdateDefeat() {
    CGrid* board = GetBoard();
    if (resultState_ == ResultState::AwaitBoardForDefeat && board != nullptr && !board->IsBusy() &&
        !board->IsEffectRunning()) {
        board->FadeOutBoard(true);
        if (IsTimed()) {
            if (g_Renderer != nullptr) {
                g_Renderer->BringToFront(gameOver_.GetSprite());
            }
            gameOver_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Failure"));
            if (chronoGroup_) chronoGroup_->SetEffect(std::make_unique<Throb>(kNoDelay, kThrobTicks, kThrobBeats));
            if (handGroup_) handGroup_->SetEffect(std::make_unique<Throb>(kNoDelay, kThrobTicks, kThrobBeats));
        } else {
            if (g_Renderer != nullptr) {
                // The picture's size can be read only once its sprite exists, so it is created at
                // the origin and then moved. A picture of 400 by 100 would go to 512 - 200 = 312
                // and 384 - 50 = 334.
                noValidMove_.Create(kNoValidMove, {0, 0});
                const Size size = ImageSize(noValidMove_.GetSprite());
                noValidMove_.SetPosition(
                    {kNoValidMoveCentre.x - size.width / 2, kNoValidMoveCentre.y - size.height / 2});
                noValidMove_.SetEffect(
                    std::make_unique<ZoomDown>(kZoomTicks, kNoValidMoveStartScale, kNoDelay, "", "Bom"));
                // Raised after the no-valid-move picture was created, so that the game-over
                // picture lies in front of it.
                g_Renderer->BringToFront(gameOver_.GetSprite());
            }
            const Point at = gameOver_.GetPosition();
            // From y 305 the picture goes up to 155. The move is relative, so it relies on this
            // block running only once per defeat.
            gameOver_.SetPosition({at.x, at.y - kGameOverRise});
            auto sequence = std::make_unique<Sequence>();
            sequence->Add(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kGameOverZoomDelay, "Failure"));
            sequence->Add(std::make_unique<FadeOut>(kGameOverStayTicks, kGameOverFadeTicks));
            gameOver_.SetEffect(std::move(sequence));
        }
        FadeOutFrameAndTile();
        RestartMainMusic();
        resultState_ = ResultState::AwaitGameOver;
    }
    if (resultState_ == ResultState::AwaitGameOver) {
        if (!IsTimed()) {
            if (!gameOver_.IsEffectRunning()) {
                // Left again on every tick until the hub acts on it.
                SetCommand(command::kGameLost);
            }
        } else if (!gameOver_.IsEffectRunning() && !IsRunning(chronoGroup_.get()) && !IsRunning(handGroup_.get())) {
            if (chronoGroup_) chronoGroup_->SetEffect(std::make_unique<FadeOut>(kNoDelay, kClockFadeTicks));
            if (handGroup_) handGroup_->SetEffect(std::make_unique<FadeOut>(kNoDelay, kClockFadeTicks));
            resultState_ = ResultState::AwaitClockFadeOut;
        }
    }
    if (resultState_ == ResultState::AwaitClockFadeOut && !IsRunning(chronoGroup_.get()) &&
        !IsRunning(handGroup_.get()) && !gameOver_.IsEffectRunning()) {
        SetCommand(command::kGameLost);
    }
}

// Interpolates in a straight line from path point p to p - 1, the next one towards the chrono. p
// must lie between 1 and the last index, or p - 1 leaves the path. With a step of 64 ticks, 16
// ticks from {300, 200} towards {300, 264} give y 216, and the hand offset makes it {280, 196}.
Point PuzzleScreen::HandPoint(int p, int ticks) const {
    const Point from = clockPath_[static_cast<std::size_t>(p)];
    const Point to = clockPath_[static_cast<std::size_t>(p - 1)];
    const float share = static_cast<float>(ticks) / static_cast<float>(GetClockStepTicks());
    const int x = static_cast<int>(static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * share);
    const int y = static_cast<int>(static_cast<float>(from.y) + static_cast<float>(to.y - from.y) * share);
    return {x - kHandOffset.x, y - kHandOffset.y};
}

void PuzzleScreen::BringClockToFront() {
    if (g_Renderer == nullptr) return;
    // The order of the array sets the stacking: the last sprite raised, the hand's own, ends up in
    // front.
    for (const SpriteHandle sprite : clockSprites_) {
        g_Renderer->BringToFront(sprite);
    }
}

void PuzzleScreen::UpdateClock() {
    // The clock stands still while the waiting tile moves and while the hand
    // is being set back.
    if (!IsTimed() || introState_ < IntroState::Playing || clockPosition_ <= 0 || !handGroup_ || !IsTileIdle() ||
        handGroup_->IsEffectRunning()) {
        return;
    }
    const int n = static_cast<int>(clockPath_.size());
    // The bell rings in the second half of the path, faster near the chrono.
    if (n > 0 && clockPosition_ <= n / 2) {
        // Multiplying before dividing keeps the integer result fine enough. With 40 path points,
        // position 20 gives 96 * 19 / 40 = 45, plus 2 is 47; position 1 gives 0 plus 2, the
        // shortest gap.
        TickBell(kBellGapSpan * (clockPosition_ - 1) / n + kBellShortestGap);
    }
    if (++clockAccumulator_ >= GetClockStepTicks()) {
        clockAccumulator_ = 0;
        --clockPosition_;
    }
    // The position counts down from the far end of the path to 0 at the chrono, where time is up.
    // HandPoint needs a position of at least 1, so it must not be called in the other branch.
    if (clockPosition_ > 0) {
        BringClockToFront();
        const Point at = HandPoint(clockPosition_, clockAccumulator_);
        handGroup_->SetPosition(at.x, at.y);
    } else {
        resultState_ = ResultState::AwaitBoardForDefeat;
    }
}

// Gives back one path point for each pass that captured or exploded something, keeping the ticks
// already spent in the step. The far end is the limit: with 40 points, position 39 would become
// 40, so it returns to 39 with no ticks spent.
void PuzzleScreen::SetClockBack() {
    const int n = static_cast<int>(clockPath_.size());
    if (n == 0 || !handGroup_) {
        return;
    }
    Point at;
    ++clockPosition_;
    if (clockPosition_ >= n) {
        clockPosition_ = n - 1;
        clockAccumulator_ = 0;
        at = {clockPath_[n - 1].x - kHandOffset.x, clockPath_[n - 1].y - kHandOffset.y};
    } else {
        at = HandPoint(clockPosition_, clockAccumulator_);
    }
    BringClockToFront();
    // The target comes from the clock's counters and not from where the hand is drawn, so
    // replacing a setback still under way loses nothing. UpdateClock waits until the move has
    // ended.
    handGroup_->DetachEffect();
    handGroup_->SetEffect(std::make_unique<MoveTo>(at.x, at.y, 0, kSetbackSpeed));
}

void PuzzleScreen::TakeOrder() {
    CGrid* board = GetBoard();
    if (orders_.empty() || board == nullptr || orders_.front().kind != "Rotation90Degres") {
        return;
    }
    board->RotateTileAt(orders_.front().cellX, orders_.front().cellY);
    orders_.pop_front();
    // Settle does nothing until this flag is set. It stays set over many ticks, until Resolve
    // finds nothing left to capture or explode.
    moveFlag_ = true;
}

void PuzzleScreen::UpdateWaitingTile() {
    CGrid* board = GetBoard();
    if (board != nullptr && IsTileIdle() && !board->IsBusy()) {
        board->RebuildEdgeArray(false);
    }
    // The edges are rebuilt again after the tick because the tile may have come to rest in it; the
    // settle pass of this same tick then works on current edges.
    if (waitingTile_) {
        TickTile(*waitingTile_);
        if (board != nullptr && IsTileIdle() && !board->IsBusy()) {
            board->RebuildEdgeArray(false);
        }
    }
}

void PuzzleScreen::OpenTutoPopUp(const std::string& image, Point at) {
    tutoPopUp_ = std::make_unique<TutoPopUp>(image, at.x, at.y, false, false);
}

void PuzzleScreen::OpenTutorials() {
    if (introState_ < IntroState::Playing || !waitingTile_ || IsTimed() || player_ == nullptr) {
        return;
    }
    const Point tile = waitingTile_->GetPosition();
    // The card normally stands to the right of the tile. On the east side it goes 201 pixels to
    // the left instead, and on the south side it is also raised by 65.
    Point beside{tile.x + kTutoBesideTileX, tile.y};
    if (entrySide_ == kEastSide) beside = {tile.x + kTutoLeftOfTileX, tile.y};
    if (entrySide_ == kSouthSide) beside = {tile.x + kTutoBesideTileX, tile.y + kTutoAboveTileY};
    struct Card {
        TutoFlag flag;
        bool applies;
        const char* image;
        Point at;
    };
    const Card cards[] = {
        {TutoFlag::TutoPuzzleFirst, true, "Data/Images/TutoPopUpPuzzleFirst.png", kTutoCentreCardAt},
        {TutoFlag::TutoPuzzleBomb, waitingTile_->GetBombKind() != 0, "Data/Images/TutoPopUpStacksBomb.png", beside},
        {TutoFlag::TutoPuzzleGem, waitingTile_->HasGem(), "Data/Images/TutoPopUpStacksGem.png", beside},
        {TutoFlag::TutoPuzzleBlack, waitingTile_->IsBlack(), "Data/Images/TutoPopUpMonstersBlack.png", beside},
        {TutoFlag::TutoPuzzleWhite, player_->GetPuzzleLevel() == kWhiteTutorialLevel,
         "Data/Images/TutoPopUpMonstersWhite.png", kTutoCentreCardAt},
    };
    for (const Card& card : cards) {
        // The flag is asked for last, so it is left alone until its card applies and the tile
        // stands still.
        if (card.applies && IsTileIdle() && TakeTutoFlag(card.flag)) {
            OpenTutoPopUp(card.image, card.at);
        }
    }
}

void PuzzleScreen::OpenStarTutorial() {
    CGrid* board = GetBoard();
    // Runs after Settle, so a cleared move flag means the move is finished. A capture point of {0,
    // 0} is taken to mean that there has been no capture.
    if (moveFlag_ || board == nullptr || board->IsBusy() || IsTimed() ||
        (capturePoint_.x == 0 && capturePoint_.y == 0) || !TakeTutoFlag(TutoFlag::TutoPuzzleStar)) {
        return;
    }
    OpenTutoPopUp("Data/Images/TutoPopUpPuzzleStar.png", {capturePoint_.x + kTutoBesideTileX, capturePoint_.y});
}

// Does at most one stage per tick and only with board and tile at rest, so a move plays out over
// many ticks: place the tile, or slide and push, or resolve once nothing moves any more.
void PuzzleScreen::Settle() {
    CGrid* board = GetBoard();
    if (!moveFlag_ || board == nullptr || !IsTileIdle() || board->IsBusy()) {
        return;
    }
    PlaceWaitingTile();
    // After a placement the next tile is on its way in; the rest waits.
    if (!IsTileIdle()) {
        return;
    }
    // Tiles slide away from the entry side into the freed cells, and the
    // waiting tile is led in, in the same pass.
    const bool moved = board->ApplyGravity(entrySide_, 0, kGravityDelay);
    // Kept as a separate call so that a gravity move does not skip the push. The tile is only lent
    // here; ownership passes to the board in PlaceWaitingTile.
    const bool pushed = board->PushTileIn(entrySide_, waitingTile_.get());
    if (!moved && !pushed) {
        Resolve();
    }
}

void PuzzleScreen::PlaceWaitingTile() {
    CGrid* board = GetBoard();
    const Point at = waitingTile_->GetPosition();
    Point cell;
    // The entry points lie outside the playable cells, so a tile still waiting there fails this
    // test and stays. Only one that PushTileIn has led onto a playable cell is placed.
    if (!board->PixelToCell(at.x, at.y, cell) || !board->IsCellPlayable(cell.x, cell.y) ||
        !board->PlaceTile(waitingTile_, cell.x, cell.y, false, nullptr)) {
        return;
    }
    // The sides take turns clockwise: top, right, bottom, left.
    entrySide_ = (entrySide_ + 1) % kSideCount;
    // The progress bar's items come in the order of their steps.
    if (const int colour = progressBar_->TakeGem(); colour > 0) {
        waitingTile_ = board->NewTile(true, colour, true, true);
    } else if (progressBar_->TakeBomb()) {
        waitingTile_ = board->NewBombTile(kProgressBombKind, false, 0);
        waitingTile_->StartPulse();
    } else if (progressBar_->TakeBlack()) {
        waitingTile_ = board->NewBlackTile();
    } else {
        waitingTile_ = board->NewTile(false, 0, false, false);
    }
    const Point entry = entryPoints_[static_cast<std::size_t>(entrySide_)];
    const Point starts[4] = {
        {entry.x, kOffScreenTop}, {kOffScreenRight, entry.y}, {entry.x, kOffScreenBottom}, {kOffScreenLeft, entry.y}};
    // The start shares one coordinate with the entry point, so the slide is straight. For side 1
    // with its entry at {868, 332}, the tile starts at {1124, 332}.
    const Point start = starts[entrySide_];
    waitingTile_->SetPosition(start.x, start.y);
    waitingTile_->QueueEffect(std::make_unique<EasedMove>(entry.x, entry.y, 0, kSlideInSpeed), true);
}

void PuzzleScreen::Resolve() {
    CGrid* board = GetBoard();
    bool exploded = false;
    // A bomb destroyed by a blast goes off on the next pass.
    while (board->ExplodeBombs(true, true)) {
        exploded = true;
    }
    const int captured = board->CaptureFittingTiles(true, true, &capturePoint_);
    // Done before the return below, so gems are collected on the last pass of a move too.
    TakeBoardGems(0);
    if (captured == 0 && !exploded) {
        moveFlag_ = false;
        return;
    }
    // The move goes on: the freed cells fill up and the next tile comes in,
    // until a pass changes nothing.
    board->RotateBorderRing();
    // A successful pass counts as activity and puts off the hint. In a chain, each such pass also
    // sets the clock back again.
    idleCounter_ = 0;
    if (IsTimed()) {
        SetClockBack();
    }
}

void PuzzleScreen::ApplyIdleRule() {
    CGrid* board = GetBoard();
    if (IsTimed() || idleCounter_ < kIdleLimit || board == nullptr) {
        return;
    }
    // Starting the count again makes the hint return after another full idle period. If the board
    // has no hint to show, the untimed game is lost; the timed game ends through its clock
    // instead.
    idleCounter_ = 0;
    if (!board->ShowHint()) {
        resultState_ = ResultState::AwaitBoardForDefeat;
    }
}
