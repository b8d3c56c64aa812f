// The Stacks screen on its own: what it builds, how its keys and clicks steer
// the falling tile, and what a line, a landing and an empty fill do.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/square_grid.h"
#include "board/tile.h"
#include "board/tile_stack.h"
#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"
#include "tests/screens/stacks_screen_fixture.h"

using namespace stacks_test;

namespace {

constexpr const char* kStacksSounds[] = {"Translate", "Take",      "Goal",    "NewTile", "Failure",
                                         "Gemme",     "AllGemmes", "Victory", "Bonus",   "Ting"};

}  // namespace

TEST_F(StacksScreenTest, LevelZeroBuildsANarrowWellWithItsSupplyAndDecor) {
    MakeBuiltIn(0);
    EXPECT_EQ(screen->GetName(), "StacksScreen");
    EXPECT_FALSE(screen->IsTimed());
    ASSERT_EQ(screen->GetColumns(), 7);
    const CGrid* board = screen->GetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CellToPixel(0, 0), (Point{284, 120}));
    EXPECT_EQ(screen->GetBoardCentreX(), 508);

    // The frame drops in from above the screen to its resting place.
    const SpriteRecord& frame = Sprite(screen->GetFrame().GetSprite());
    EXPECT_EQ(ImagePath(screen->GetFrame().GetSprite()), "Data/Images/CadreJeuW5.png");
    EXPECT_EQ(frame.x, 308);
    EXPECT_EQ(frame.y, -static_cast<int>(frame.imageHeight));
    EXPECT_TRUE(screen->GetFrame().IsEffectRunning());

    // 28 tiles in four stacks; the gems of the three colours spread through.
    const TileStack* stack = screen->GetTileStack();
    EXPECT_EQ(stack->GetCapacity(), 28);
    EXPECT_EQ(stack->GetColumnStarts(), (std::vector<int>{0, 7, 14, 21}));
    std::vector<int> gemPlaces;
    for (int i = 0; i < stack->GetTileCount(); ++i) {
        if (stack->GetTile(i)->HasGem()) gemPlaces.push_back(i + 1);
    }
    EXPECT_EQ(gemPlaces, (std::vector<int>{11, 16, 21}));
    EXPECT_TRUE(stack->IsBusy()) << "dealing in";

    // One pawn per colour, staggered, hidden until it fades in.
    ASSERT_EQ(screen->GetPawnCount(), 3);
    const Point pawnPlaces[] = {{40, 360}, {120, 420}, {40, 480}};
    for (int c = 1; c <= 3; ++c) {
        const SpriteRecord& pawn = Sprite(screen->GetPawn(c).GetSprite());
        EXPECT_EQ((Point{pawn.x, pawn.y}), pawnPlaces[c - 1]);
        EXPECT_EQ(pawn.alpha, 0);
        EXPECT_EQ(ImagePath(screen->GetPawn(c).GetSprite()),
                  "Data/Images/GemmePion" + std::to_string(g_ColourDigits[c]) + ".png");
        EXPECT_FALSE(screen->IsColourCollected(c));
    }

    // The banner waits left of the screen.
    const SpriteRecord& banner = Sprite(screen->GetBanner().GetSprite());
    EXPECT_EQ(banner.x, -static_cast<int>(banner.imageWidth));
    EXPECT_EQ(banner.y, 202);
    for (int i = 0; i < StacksScreen::kDecorationCount; ++i) {
        const SpriteRecord& decoration = Sprite(screen->GetDecoration(i).GetSprite());
        EXPECT_EQ(decoration.alpha, 0);
        EXPECT_FLOAT_EQ(decoration.scaleX, 0.25f);
    }
    EXPECT_EQ(Sprite(screen->GetMenuButton().Picture().GetSprite()).alpha, 0);
    EXPECT_EQ(Sprite(screen->GetMenuButton().Highlight()).alpha, 0);

    // 1 line x 5 columns x 3 x 3 colours x 1.5 = 67, raised to 75, at least 100.
    EXPECT_EQ(screen->GetTimeBonus()->GetValue(), 100);
    EXPECT_EQ(screen->GetFallSpeed(), 2);
    EXPECT_TRUE(screen->IsSettled());
    EXPECT_EQ(screen->GetLinesLeft(), 1);
    EXPECT_EQ(screen->GetIntroState(), StacksScreen::IntroState::NotStarted);
    for (const char* sound : kStacksSounds) EXPECT_TRUE(engine.GetSoundManager().IsLoaded(sound)) << sound;

    // The help screen comes with the first update, not before.
    EXPECT_EQ(screen->GetHelpScreen(), nullptr);
    Tick();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    EXPECT_EQ(screen->GetHelpScreen()->GetName(), "StacksHelpScreen");

    screen.reset();
    for (const char* sound : kStacksSounds) EXPECT_FALSE(engine.GetSoundManager().IsLoaded(sound)) << sound;
}

TEST_F(StacksScreenTest, PresetTilesAndWallColoursOfAWideLevel) {
    MakeBuiltIn(10);
    ASSERT_EQ(screen->GetColumns(), 9);
    auto* board = dynamic_cast<CSquareGrid*>(screen->GetBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CellToPixel(0, 0), (Point{220, 120}));
    EXPECT_EQ(ImagePath(screen->GetFrame().GetSprite()), "Data/Images/CadreJeuW7.png");
    EXPECT_EQ(Sprite(screen->GetFrame().GetSprite()).x, 244);
    EXPECT_EQ(screen->GetTileStack()->GetCapacity(), 36);

    // The wall triangles face into the well with the level's colours.
    // Where a preset of the wall's colour touches it, both sides matched and
    // were cleared.
    const auto expected = [&](int x, int y, int colour) {
        for (std::size_t i = 0; i < level_.presetCells.size(); ++i) {
            const LevelCell cell = level_.presetCells[i];
            if (cell.column + 1 == x && cell.row == y && level_.presetColours[i] == colour) return 0;
        }
        return colour;
    };
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(board->GetEdge(0, row, 1), expected(1, row, level_.leftColour)) << row;
        EXPECT_EQ(board->GetEdge(8, row, 3), expected(7, row, level_.rightColour)) << row;
    }
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(board->GetEdge(column, 9, 0), expected(column, 8, level_.bottomColour)) << column;
    }

    // Each preset lies one column right of its well column, anchored, in one
    // colour; the middle one marks the card's place.
    ASSERT_EQ(level_.presetCells.size(), 3u);
    EXPECT_EQ(board->GetTileCount(), 3);
    for (std::size_t i = 0; i < level_.presetCells.size(); ++i) {
        const LevelCell cell = level_.presetCells[i];
        int index = 0;
        ASSERT_TRUE(board->FindTileAtCell(cell.column + 1, cell.row, &index)) << i;
        EXPECT_FALSE(board->IsTileMovableAt(cell.column + 1, cell.row));
    }
    const LevelCell middle = level_.presetCells[1];
    EXPECT_EQ(screen->GetPresetPoint(), board->CellToPixel(middle.column + 1, middle.row));
}

TEST_F(StacksScreenTest, TimeBonusGrowsWithTheLevelAndRoundsUpToTwentyFive) {
    struct Case {
        int lines, width, colours, expected;
    };
    // 5 x 5 x 3 x 3 x 1.5 = 337.5 -> 337 -> 350; 5 x 7 x 5 x 5 x 1.5 = 1312 -> 999.
    for (const Case& c : {Case{5, 5, 3, 350}, Case{5, 7, 5, 999}, Case{10, 7, 4, 999}, Case{3, 5, 4, 375}}) {
        StacksLevel level = BlankLevel(c.lines);
        level.innerWidth = c.width;
        level.waveColourCounts = {c.colours};
        Make(level);
        EXPECT_EQ(screen->GetTimeBonus()->GetValue(), c.expected) << c.lines << " " << c.width << " " << c.colours;
    }
}

// Blank percent 30 splits into 16, 8, 4 and 2 percent of tiles with one to
// four blank sides; a wave after the first uses its own values, and the last
// wave repeats.
TEST_F(StacksScreenTest, WavesMoveOnAndTheLastOneRepeats) {
    StacksLevel level = BlankLevel();
    level.waveColourCounts = {2, 4};
    level.waveBlankPercents = {30, 0};
    level.waveBlackCounts = {0, 1};
    level.waveBombPercents = {0, 10};
    Make(level);
    EXPECT_EQ(screen->GetPawnCount(), 4) << "one pawn per colour of the last wave";
    EXPECT_EQ(screen->GetBoard()->GetColourCount(), 2);
    // Each fill draws one black tile; the wave's three gem tiles (the four
    // colours are all missing) then go to places 11, 16 and 21 and replace
    // what was drawn there, a black tile too.
    int fillsKeepingTheirBlack = 0;
    for (int wave = 1; wave <= 4; ++wave) {
        // Empties the stack so that a refill takes place.
        auto* stack = const_cast<TileStack*>(screen->GetTileStack());
        while (stack->GetTileCount() > 0) {
            stack->Update();
            stack->PopTile();
        }
        ASSERT_TRUE(screen->NextWave());
        EXPECT_EQ(screen->GetWaveIndex(), 1);
        EXPECT_EQ(screen->GetBoard()->GetColourCount(), 4);
        EXPECT_EQ(stack->GetTileCount(), 28);
        int blacks = 0;
        for (int i = 0; i < stack->GetTileCount(); ++i) blacks += stack->GetTile(i)->IsBlack() ? 1 : 0;
        for (int place : {11, 16, 21}) EXPECT_TRUE(stack->GetTile(place - 1)->HasGem()) << place;
        EXPECT_LE(blacks, 1);
        fillsKeepingTheirBlack += blacks;
    }
    EXPECT_GE(fillsKeepingTheirBlack, 1);
}

class StacksKeysTest : public StacksScreenTest {
protected:
    StacksKeysTest() {
        Make(BlankLevel(50));
        EXPECT_TRUE(TickUntilPlaying());
        EXPECT_TRUE(TickUntilFalling());
    }
    const TileBase& Falling() { return *screen->GetFallingTile(); }
};

TEST_F(StacksKeysTest, LeftAndRightProbeTheNextColumnAndQueueAMove) {
    const CGrid* board = screen->GetBoard();
    ASSERT_EQ(screen->GetColumn(), 3);
    const Point start = Falling().GetPosition();
    // The waiting place is above the well: the probe accepts every column of
    // the well there, and each release moves on from the last accepted one.
    ASSERT_LT(start.y + 64, board->CellToPixel(0, 1).y);
    KeyUp(kLeft);
    KeyUp(kLeft);
    EXPECT_EQ(screen->GetColumn(), 1);
    EXPECT_EQ(Falling().GetPosition(), start) << "the probe puts the tile back";
    ASSERT_EQ(screen->GetOrders().size(), 2u);
    EXPECT_EQ(screen->GetOrders()[0].kind, "SimpleTranslation");
    EXPECT_EQ(screen->GetOrders()[0].targetX, board->GetColumnX(2));
    EXPECT_EQ(screen->GetOrders()[0].targetY, start.y);
    EXPECT_EQ(screen->GetOrders()[1].targetX, board->GetColumnX(1));
    EXPECT_EQ(screen->GetOrders()[0].speed, 5);
    // The wall column is refused, even above the well.
    KeyUp(kLeft);
    EXPECT_EQ(screen->GetColumn(), 1);
    EXPECT_EQ(screen->GetOrders().size(), 2u);
    // The moves are carried out one after the other; the tile does not fall
    // while it slides.
    ASSERT_TRUE(TickUntil(
        [&] {
            if (Falling().GetPosition().x == board->GetColumnX(1)) return true;
            EXPECT_EQ(Falling().GetPosition().y, start.y);
            return false;
        },
        200));
    EXPECT_TRUE(screen->GetOrders().empty());
    for (int i = 0; i < 5; ++i) KeyUp(kRight);
    EXPECT_EQ(screen->GetColumn(), 5) << "the right wall is refused too";
}

TEST_F(StacksKeysTest, SideMovesInsideTheWellAreRefusedWhereATileOrAWallStands) {
    // Left to the first inner column, then fall into the well.
    KeyUp(kLeft);
    KeyUp(kLeft);
    ASSERT_TRUE(TickUntil([&] { return Falling().GetPosition().y > screen->GetBoard()->CellToPixel(0, 2).y; }));
    const std::size_t queued = screen->GetOrders().size();
    KeyUp(kLeft);
    EXPECT_EQ(screen->GetColumn(), 1);
    EXPECT_EQ(screen->GetOrders().size(), queued);
    // A tile in the next column, in the row the falling tile's bottom edge
    // has reached, stops it too.
    CGrid* board = screen->GetBoard();
    const Point bottom = Falling().GetBottomCentre();
    Point under;
    ASSERT_TRUE(board->PixelToCell(bottom.x, bottom.y, under));
    const int row = under.y;
    std::unique_ptr<TileBase> beside = std::make_unique<Tile>(1, 1, 1, 1, 0, false);
    ASSERT_TRUE(board->PlaceTile(beside, 2, row, false, nullptr));
    KeyUp(kRight);
    EXPECT_EQ(screen->GetColumn(), 1);
    EXPECT_EQ(screen->GetOrders().size(), queued);
    ASSERT_NE(board->RemoveTileAt(2, row), nullptr);
    KeyUp(kRight);
    EXPECT_EQ(screen->GetColumn(), 2);
}

TEST_F(StacksKeysTest, SpaceTurnsTheTileAndItDoesNotFallWhileTurning) {
    KeyUp(kSpace);
    ASSERT_EQ(screen->GetOrders().size(), 1u);
    EXPECT_EQ(screen->GetOrders()[0].kind, "Rotation90Degres");
    const int y = Falling().GetPosition().y;
    const float angle = Falling().GetAngle();
    for (int tick = 1; tick <= 5; ++tick) {
        Tick();
        EXPECT_EQ(Falling().GetPosition().y, y) << tick;
    }
    Tick();
    EXPECT_NE(Falling().GetAngle(), angle);
    EXPECT_EQ(Falling().GetPosition().y, y + 2) << "falls again once the turn is over";
}

TEST_F(StacksKeysTest, DownFallsAtTwelveUntilReleasedAndANewTileStartsAtTwo) {
    int y = Falling().GetPosition().y;
    Tick();
    EXPECT_EQ(Falling().GetPosition().y, y + 2);
    KeyDown(kDown);
    EXPECT_EQ(screen->GetFallSpeed(), 12);
    KeyDown(kDown);
    EXPECT_EQ(screen->GetFallSpeed(), 12) << "never more than base + 10";
    y = Falling().GetPosition().y;
    Tick();
    EXPECT_EQ(Falling().GetPosition().y, y + 12);
    KeyUp(kDown);
    EXPECT_EQ(screen->GetFallSpeed(), 2);
    // Held down over a landing: the next tile starts at the base speed.
    KeyDown(kDown);
    const TileBase* first = screen->GetFallingTile();
    ASSERT_TRUE(TickUntil([&] { return screen->GetFallingTile() != first && screen->GetFallingTile() != nullptr; }));
    EXPECT_EQ(screen->GetFallSpeed(), 2);
    EXPECT_EQ(engine.Plays("Take"), 3) << "every key-down plays Take";
}

TEST_F(StacksKeysTest, EscapeAsksForTheMenuOnlyWithTheHelpClosedAndTheHelpFreezesEveryKey) {
    KeyUp(kEscape);
    EXPECT_EQ(screen->TakeCommand(), "Menu");

    screen->ShowHelp();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    const int takes = engine.Plays("Take");
    const int column = screen->GetColumn();
    for (unsigned key : {kEscape, kLeft, kRight, kSpace}) KeyUp(key);
    KeyDown(kDown);
    EXPECT_EQ(screen->GetPendingCommand(), "");
    EXPECT_TRUE(screen->GetOrders().empty());
    EXPECT_EQ(screen->GetColumn(), column);
    EXPECT_EQ(screen->GetFallSpeed(), 2);
    EXPECT_EQ(engine.Plays("Take"), takes);
    // The game stands still under the help; a click closes it.
    const Point at = Falling().GetPosition();
    Tick(10);
    EXPECT_EQ(Falling().GetPosition(), at);
    screen->OnLButtonUp(0, 500, 500);
    Tick();
    EXPECT_EQ(screen->GetHelpScreen(), nullptr);
    EXPECT_TRUE(screen->GetOrders().empty()) << "the click went to the help screen";
    KeyUp(kSpace);
    EXPECT_EQ(screen->GetOrders().size(), 1u);
}

TEST_F(StacksKeysTest, AClickWithoutAFallingTileTurnsTheNextOneAndAnEmptyFillDropsIt) {
    // Land the first tile fast, then click while the next one is on its way.
    KeyDown(kDown);
    const TileBase* first = screen->GetFallingTile();
    ASSERT_TRUE(TickUntil([&] { return screen->GetFallingTile() != first; }));
    ASSERT_EQ(screen->GetFallingTile(), nullptr);
    screen->OnLButtonUp(0, 500, 500);
    ASSERT_EQ(screen->GetOrders().size(), 1u);
    ASSERT_TRUE(TickUntil([&] { return screen->GetFallingTile() != nullptr; }));
    const float angle = screen->GetFallingTile()->GetAngle();
    Tick(7);
    EXPECT_NE(screen->GetFallingTile()->GetAngle(), angle);
    EXPECT_TRUE(screen->GetOrders().empty());

    // Play the fill down until its last tile waits at the drop point, then
    // click: the end of the fill, as that tile starts to fall, discards the
    // order.
    const TileStack* stack = screen->GetTileStack();
    for (int column = 2; stack->GetTileCount() > 0; column = column % 5 + 1) {
        ASSERT_TRUE(DropAt(column));
    }
    ASSERT_NE(screen->GetIncomingTile(), nullptr);
    ASSERT_EQ(screen->GetFallingTile(), nullptr);
    screen->OnLButtonUp(0, 500, 500);
    ASSERT_EQ(screen->GetOrders().size(), 1u);
    ASSERT_TRUE(TickUntil([&] { return screen->GetFallingTile() != nullptr; }));
    EXPECT_TRUE(screen->GetOrders().empty());
    EXPECT_EQ(stack->GetTileCount(), 28) << "the next fill";
}

TEST_F(StacksScreenTest, TheNewLineCardFollowsEveryLineOnlyOnTheFirstTwoLevels) {
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        player.Reset(PlayerMode::Stacks);
        for (int won = 0; won < index; ++won) player.RecordStacksScore(10);
        Make(BlankLevel(2));
        ASSERT_TRUE(TickUntilPlaying());
        ASSERT_TRUE(DropRow());
        ASSERT_TRUE(TickUntil([&] { return screen->GetLinesLeft() == 1; }, 200));
        if (index == 2) {
            EXPECT_EQ(screen->GetTutoPopUp(), nullptr);
            continue;
        }
        ASSERT_NE(screen->GetTutoPopUp(), nullptr);
        const SpriteRecord& card = Sprite(screen->GetTutoPopUp()->GetCardSprite());
        EXPECT_EQ(ImagePath(screen->GetTutoPopUp()->GetCardSprite()), "Data/Images/TutoPopUpStacksNewLine.png");
        EXPECT_EQ((Point{card.x, card.y}), (Point{700, 50}));
        const SpriteRecord& hint = Sprite(screen->GetTutoPopUp()->GetHintSprite());
        EXPECT_EQ((Point{hint.x, hint.y}), (Point{765, 294}));
        EXPECT_EQ(ImagePath(screen->GetTutoPopUp()->GetHintSprite()), "Data/Images/SpaceBarTutoPopUp.png");
    }
}

TEST_F(StacksScreenTest, SettlePassesAndBombsWriteTheirLogLines) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    StacksLevel level = BlankLevel(3);
    level.waveBombPercents = {100};
    Make(level);
    ASSERT_TRUE(TickUntilPlaying());
    // A first line of plain tiles; then the bombs of places 6, 8 and 10 go
    // into the bottom row with a tile on top of the first, so that they have
    // neighbours to blow up.
    ASSERT_TRUE(DropRow());
    for (int column : {1, 1, 2, 3, 4, 5}) ASSERT_TRUE(DropAt(column));
    ASSERT_TRUE(TickUntil([&] { return screen->IsSettled() && !screen->GetBoard()->IsBusy(); }, 500));
    EXPECT_LT(screen->GetBoard()->GetTileCount(), 6) << "blown up";
    platform::CloseDebugLog();
    std::ifstream in("Debug.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("RebuildEdgeArray appelé juste avant EliminateLines\n"), std::string::npos);
    EXPECT_NE(log.find("¤¤¤¤¤¤ Une Bombe vient d'exploser\n"), std::string::npos);
}

namespace {

// A screen that has lost its board, as a wave that cannot start sees it.
class BoardlessStacksScreen : public StacksScreen {
public:
    using StacksScreen::StacksScreen;
    void DropBoard() { SetBoard(nullptr); }
};

}  // namespace

TEST_F(StacksScreenTest, AWaveThatCannotStartLeavesNoWordAndSaysWhy) {
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    const StacksLevel level = BlankLevel();
    auto boardless = std::make_unique<BoardlessStacksScreen>(&level, &player);
    boardless->DropBoard();
    EXPECT_FALSE(boardless->NextWave());
    EXPECT_EQ(boardless->GetPendingCommand(), "");
    EXPECT_EQ(boardless->GetWaveIndex(), 0);
    boardless.reset();
    platform::CloseDebugLog();
    std::ifstream in("Debug.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Stacks: no board, so no next wave\n"), std::string::npos);
}

// Without a renderer nothing animates: the stack's deal-in is over before the
// banner would have slid in, and the intro still runs to the end.
TEST_F(StacksScreenTest, TheIntroRunsOnWhenTheDealInEndsFirst) {
    Renderer* renderer = g_Renderer;
    g_Renderer = nullptr;
    Make(BlankLevel());
    Tick();
    EXPECT_FALSE(screen->GetTileStack()->IsBusy());
    EXPECT_TRUE(TickUntilPlaying());
    // And the tiles come and fall.
    EXPECT_TRUE(TickUntil([&] { return screen->GetFallingTile() != nullptr; }, 500));
    screen.reset();
    g_Renderer = renderer;
}
