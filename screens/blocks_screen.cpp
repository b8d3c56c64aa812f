/*
 * Sets up and tears down the Monsters game screen, plain or timed, and holds the small helpers its
 * play relies on. The constructor builds the board first, because the waiting spot, the monster
 * box and the tray take their sizes from it. Pictures are made only when a renderer exists, while
 * board, tray, panels and counters are made either way. A held tile or monster is a plain pointer
 * in hold_, whose owner is either the waiting slot or the lifted slot.
 */
#include "screens/blocks_screen.h"

#include <algorithm>

#include "board/board_layout.h"
#include "board/gem.h"
#include "board/monster_shapes.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "player/player.h"
#include "screens/blocks_screen_layout.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/left_counter.h"
#include "screens/monsters_help_screen.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/tiles_left_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/timed_monsters_help_screen.h"
#include "screens/tuto_pop_up.h"

using namespace blocks_layout;

namespace {

struct SoundRow {
    const char* name;
    int channel;
};

// The name is both the file's base name and the handle given to Load and Unload, so the same table
// serves the constructor and the destructor.
constexpr SoundRow kSounds[] = {
    {"Translate", 0},   {"Take", 0},     {"Bom", 0},      {"PreBom", 0},  {"Goal", 2},
    {"Bonus", 2},       {"Ting", 2},     {"Bell1", 2},    {"Bell2", 2},   {"Bad", 4},
    {"5Left", 4},       {"4Left", 4},    {"3Left", 4},    {"2Left", 4},   {"1Left", 4},
    {"CaptureTime", 4}, {"NewTile", 4},  {"Failure", 4},  {"Victory", 4}, {"Monstre1", 4},
    {"Monstre2", 4},    {"Monstre3", 4}, {"Monstre4", 4}, {"Gemme", 6},   {"AllGemmes", 6},
};

// Colour count x 100 chooses the picture of the all-gems bonus.
std::string BonusImage(int colourCount) {
    // Only Bonus100 to Bonus500 can be asked for: 3 colours give Bonus300.png, 7 colours are held
    // at 500 and a count of 0 still gives 100.
    const int points = std::clamp(colourCount * 100, 100, 500);
    return "Data/Images/Bonus" + IntToString(points / 100 * 100) + ".png";
}

// Colours squared times monsters times 8, up to the next multiple of 25.
int TimeBonusValue(const MonstersLevel& level) {
    // With 3 colours and 4 monsters this is 3 * 3 * 4 * 8 = 288, and (288 + 24) / 25 * 25 makes it
    // 300. A value that is already a multiple of 25 stays as it is.
    const int v = level.colourCount * level.colourCount * level.monsterCount * 8;
    return (v + 24) / 25 * 25;
}

}  // namespace

// Only the address of the level is kept, so the level must outlive the screen.
BlocksScreen::BlocksScreen(const MonstersLevel& level, Player* player, bool timed)
    : GameScreen("BlocksScreen", timed, player), level_(&level), monstersLeft_(level.monsterCount) {
    // Comes before MakePawns, which chooses its pictures through g_ColourDigits.
    ShuffleColourDigits();
    SetBackground("Data/Images/FondEllipse.png");

    BuildBoardLayout(level.layout, rows_, columns_, topList_, rightList_, bottomList_, leftList_);
    // Half the board, at 32 pixels a column or row, goes left of and above the centre: 10 columns
    // start 320 pixels to its left. kBoardDrop shifts the y alone.
    const int originX = kScreenCentre.x - columns_ * 32;
    const int originY = kScreenCentre.y + kBoardDrop - rows_ * 32;

    // A negative count would turn into a huge unsigned size here, hence the floor of 0.
    colourCollected_.assign(std::max(level.colourCount, 0), 0);
    const bool drawing = g_Renderer != nullptr;
    if (drawing) {
        MakeDecorations();
        MakeFrame();
        huntingBoard_.Create("Data/Images/TableauDeChasse.png", kHuntingBoardStart);
        huntingBoard_.SetSpriteAlpha(255);
        huntingBoard_.SetEffect(std::make_unique<MoveWithBounce>(kHuntingBoard.x, kHuntingBoard.y, 20, 30));
        logo_.Create("Data/Images/GameLogo_Monsters3D.png", kLogo);
        logo_.SetOpacity(0);
        logo_.SetEffect(std::make_unique<FadeIn>(kNoDelay, game_effects::kLogoFadeInTicks, kFullOpacity, kNoOpacity));
        MakePawns();
    }

    auto board = std::make_unique<CSquareGrid>(columns_, rows_, originX, originY, level.colourCount, 0, 0, 0, 0,
                                               topList_, rightList_, bottomList_, leftList_, 0, 0, 0, false);
    board->SetOneBlankPercent(level.oneBlankPercent);
    board->SetTwoBlankPercent(level.twoBlankPercent);
    board->SetThreeBlankPercent(level.threeBlankPercent);
    board->SetFourBlankPercent(level.fourBlankPercent);
    // Taken before the move, since the board pointer is empty afterwards while the grid is still
    // needed below.
    CGrid* grid = board.get();
    SetBoard(std::move(board));

    // The halvings are shifts of unsigned values.
    const int s = grid->GetCellSize();
    // The waiting spot is one cell square, touching the board's right edge and centred on its
    // height. With a top of 100, a bottom of 612 and a cell of 64, middle is 356 and half is 32,
    // so it spans 324 to 388.
    const int middle =
        static_cast<int>((static_cast<unsigned>(grid->GetTop()) + static_cast<unsigned>(grid->GetBottom())) >> 1);
    const int half = static_cast<int>(static_cast<unsigned>(s) >> 1);
    waitingSpot_ = {grid->GetRight(), middle - half, grid->GetRight() + s, middle + half};
    monsterBox_ = {kMonsterBoxTopLeft.x, kMonsterBoxTopLeft.y, kMonsterBoxTopLeft.x + 3 * s,
                   kMonsterBoxTopLeft.y + 3 * s};

    tilesLeftPanel_ = std::make_unique<TilesLeftPanel>(kTrayCentre.x, kTrayCentre.y);
    // One place for every four playable cells, rounded down, but never fewer than kMinTrayCount:
    // 50 cells ask for 12 places.
    trayCount_ = std::max(grid->CountPlayableCells() / 4, kMinTrayCount);
    tray_ = std::make_unique<TileTray>(grid, trayCount_, kTrayCentre.x, kTrayCentre.y);
    tray_->Fill();
    StockTray(1);

    scorePanel_ = std::make_unique<ScorePanel>(level.colourCount, kScorePanel.x, kScorePanel.y, false);

    if (drawing) {
        goalPanel_.Create("Data/Images/NumberOfMonsters.png", {0, kGoalPanelStartY});
        goalPanel_.SetSpriteAlpha(255);
        // The panel starts just beyond the left edge, by its own width, so the picture has to be
        // created before this can be worked out.
        goalPanel_.SetPosition({-ImageSize(goalPanel_.GetSprite()).width, kGoalPanelStartY});
        goalPanel_.SetEffect(std::make_unique<MoveWithBounce>(kGoalPanel.x, kGoalPanel.y, 0, 30, "Goal"));

        menuButton_.Create(game_layout::kMenuButton, game_layout::kMenuFadeStep);
        MakeEndImages();
    }

    timeBonus_ = std::make_unique<TimeBonusCounter>(kTimeBonus.x, kTimeBonus.y, TimeBonusValue(level));

    if (timed && drawing) {
        MakeTimedImages();
    }
    LoadSounds();
}

BlocksScreen::~BlocksScreen() {
    // Effects and pop-ups go before the pictures they move; the tiles and
    // groups delete their own sprites.
    timeBonus_.reset();
    tutoPopUp_.reset();
    helpScreen_.reset();
    tilesLeftPanel_.reset();
    objectiveCounter_.reset();
    leftCounter_.reset();
    pictures_.clear();
    gems_.clear();
    fadingGems_.clear();
    pawns_.clear();
    tray_.reset();
    scorePanel_.reset();
    waitingTile_.reset();
    hold_.liftedTile.reset();
    discardedTile_.reset();
    waitingMonster_.reset();
    hold_.liftedMonster.reset();
    decorations_.clear();
    // These sprites are held as bare handles with no object to delete them, so they are deleted by
    // hand while the renderer still exists.
    if (g_Renderer != nullptr) {
        DeleteMenuSprites(badFitMarkers_);
        DeleteMenuSprites(stripes_);
        g_Renderer->DeleteSprite(barSprite_);
        g_Renderer->DeleteSprite(ballSprite_);
    }
    if (g_SoundManager != nullptr) {
        for (const SoundRow& row : kSounds) g_SoundManager->Unload(row.name);
    }
}

// The list is emptied first, so an unknown type leaves it empty rather than holding the previous
// shape.
void BlocksScreen::GetMonsterShape(int type, std::vector<Point>& out) {
    out.clear();
    const monster_shapes::Shape* shape = monster_shapes::Find(type);
    if (shape == nullptr) return;
    for (int i = 0; i < shape->size; ++i) out.push_back({shape->cells[i].dx, shape->cells[i].dy});
}

std::unique_ptr<Screen> BlocksScreen::MakeHelpScreen(bool timed) const {
    if (timed) return std::make_unique<TimedMonstersHelpScreen>();
    return std::make_unique<MonstersHelpScreen>();
}

// Moves the intro on only if it was waiting for the help; closing help at any other point leaves
// the state alone.
void BlocksScreen::OnHelpClosed() {
    if (introState_ == IntroState::WaitingForHelp) introState_ = IntroState::GoalPanel;
}

// Ids count from 1 and orientations from 0 to 3, so id 1 reads pictures_[0]. Anything outside
// gives null, which callers must check for.
const MenuPicture* BlocksScreen::GetMonsterPicture(int id, int orientation) const {
    if (id < 1 || id > static_cast<int>(pictures_.size()) || orientation < 0 || orientation > 3) return nullptr;
    return pictures_[id - 1][orientation].get();
}

std::unique_ptr<MenuPicture> BlocksScreen::MakePicture(const std::string& path, int x, int y) {
    auto picture = std::make_unique<MenuPicture>();
    picture->Create(path, {x, y});
    return picture;
}

void BlocksScreen::MakeDecorations() {
    for (int i = 0; i < kDecorationCount; ++i) {
        // The y is drawn before the x.
        const int y = RandomInt(game_effects::kDecorationSpanY) - game_effects::kDecorationMargin;
        const int x = RandomInt(game_effects::kDecorationSpanX) - game_effects::kDecorationMargin;
        auto decoration = MakePicture(game_layout::kDecorationImage, x, y);
        decoration->SetSpriteAlpha(255);
        if (SpriteGroup* group = decoration->GetGroup()) {
            group->SetAlpha(0);
            group->SetScale(game_effects::kDecorationScale, game_effects::kDecorationScale);
            group->SetAngle(static_cast<float>(RandomInt(360)));
        }
        decorations_.push_back(std::move(decoration));
    }
}

void BlocksScreen::MakeFrame() {
    frame_.Create("Data/Images/CadreJeuPuzzle.png", {0, 0});
    // Without a sprite there is no size to place the frame by, so it gets neither a position nor
    // an effect.
    if (frame_.GetSprite() == 0) return;
    frame_.SetSpriteAlpha(255);
    frame_.SetOpacity(100);
    const Size size = ImageSize(frame_.GetSprite());
    const int x = kScreenCentre.x - size.width / 2;
    const int y = kScreenCentre.y - size.height / 2;
    // Starts a full height above the top of the screen and drops to the centred spot.
    frame_.SetPosition({x, -size.height});
    frame_.SetEffect(std::make_unique<MoveWithBounce>(x, y, 0, 30, "Window"));
}

void BlocksScreen::MakePawns() {
    // Colours count from 1, as the index into g_ColourDigits does, while places count from 0:
    // colour 3 stands at x = 250 + 200 = 450. Each pawn's fade starts kPawnFadeInStagger later
    // than the one before it.
    for (int c = 1; c <= level_->colourCount; ++c) {
        auto pawn =
            MakePicture("Data/Images/GemmePion" + IntToString(g_ColourDigits[c]) + ".png", 250 + 100 * (c - 1), 5);
        pawn->SetEffect(
            std::make_unique<FadeIn>(game_effects::kPawnFadeInDelay + game_effects::kPawnFadeInStagger * (c - 1),
                                     game_effects::kPawnFadeInTicks, kFullOpacity, kNoOpacity));
        pawns_.push_back(std::move(pawn));
    }
}

void BlocksScreen::MakeEndImages() {
    gemsBonus_.Create("Data/Images/GemsSpecialBonus.png", kGemsBonus);
    bonusValue_.Create(BonusImage(level_->colourCount), kBonus);
    emptyCells_.Create("Data/Images/BonusForEmptyBoxes.png", kEmptyCells);
    winPicture_.Create("Data/Images/YouWin.png", kYouWin);
}

void BlocksScreen::MakeTimedImages() {
    clock_.Create("Data/Images/TC_Chrono3D.png", kClock);
    barSprite_ = MakeMenuSprite("Data/Images/TC_Barre.png", kBar);
    for (int i = 0; i < kStripeCount; ++i)
        stripes_.push_back(MakeMenuSprite("Data/Images/TC_Stripes" + IntToString(i) + ".png", kStripes));
    ballSprite_ = MakeMenuSprite("Data/Images/TC_BouleDroite.png", kBall);
    notValid_.Create("Data/Images/TC_GridNotValid.png", {0, 0});
    gameOver_.Create("Data/Images/GameOver.png", kGameOver);
}

void BlocksScreen::LoadSounds() {
    if (g_SoundManager == nullptr) return;
    for (const SoundRow& row : kSounds)
        g_SoundManager->Load(std::string("Data/Sounds/") + row.name + ".wav", row.name, row.channel);
}

// Special tiles stand at multiples of their interval: an interval of 4 in a tray of 12 gives
// places 4 and 8, and 12 is left out. The checks for an interval above 0 are needed because a step
// of 0 would never end the loop.
void BlocksScreen::StockTray(int gemColour) {
    // A colour beyond the level's count places no gem tile at all.
    if (gemColour <= level_->colourCount) tray_->PutGemTile(trayCount_ / 2, gemColour);
    // Places are counted from 1; a special tile never lands on the last one.
    if (level_->bombInterval > 0)
        for (int place = level_->bombInterval; place < trayCount_; place += level_->bombInterval)
            tray_->PutBombTile(place);
    // Runs after the bombs, so a place that is a multiple of both intervals gets the black call
    // last: place 6 for intervals 2 and 3.
    if (level_->blackInterval > 0)
        for (int place = level_->blackInterval; place < trayCount_; place += level_->blackInterval)
            tray_->PutBlackTile(place);
    tray_->SlideIn();
}

// Does nothing without a sound manager or with an empty name, so callers need not check either.
void BlocksScreen::Play(const std::string& sound) {
    if (g_SoundManager != nullptr && !sound.empty()) g_SoundManager->Play(sound);
}

// Both flags go together: a change to the board asks for its edges to be rebuilt and withdraws any
// judgement already made of a full board.
void BlocksScreen::MarkBoardChanged() {
    rebuildEdges_ = true;
    fullBoardJudged_ = false;
}

// Gives the owning pointer itself, so that the caller can move the tile out of it or reset it. A
// tile taken from the waiting spot is still owned there; any other is owned by liftedTile. The
// null test matters because an empty hold would otherwise match an empty waiting spot.
std::unique_ptr<TileBase>& BlocksScreen::HeldTileOwner() {
    return hold_.tile != nullptr && hold_.tile == waitingTile_.get() ? waitingTile_ : hold_.liftedTile;
}

// Follows the same rule as HeldTileOwner, for the monster in hand.
std::unique_ptr<TileGroup>& BlocksScreen::HeldMonsterOwner() {
    return hold_.monster != nullptr && hold_.monster == waitingMonster_.get() ? waitingMonster_ : hold_.liftedMonster;
}

bool BlocksScreen::TakeTutorial(TutoFlag flag) {
    // The order matters: a timed game stops at the first test, so TakeTutoFlag is not called and
    // the player's flag is left for the untimed game.
    return !IsTimed() && TakeTutoFlag(flag);
}

void BlocksScreen::OpenTutorial(const std::string& image, int x, int y, bool offsetHint) {
    // The assignment destroys any pop-up still open, so there is at most one at a time.
    tutoPopUp_ = std::make_unique<TutoPopUp>(image, x, y, false, offsetHint);
}
