// The Monsters rules on sprite records: capture time on a full board, black
// tiles that lose their cell, the timed game's sign and its defeat.
#include "tests/screens/blocks_screen_test_bed.h"

#include <filesystem>

#include "board/tile.h"
#include "board/tile_tray.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"

namespace {

// Layout 16: a 3 by 3 board of nine playable cells.
MonstersLevel SmallLevel(std::vector<int> types, int blackInterval = 0) {
    MonstersLevel level;
    level.levelNumber = 1;
    level.layout = 16;
    level.colourCount = 3;
    level.fourBlankPercent = 100;
    level.blackInterval = blackInterval;
    level.monsterTypes = types;
    level.monsterCount = static_cast<int>(types.size());
    return level;
}

class BlocksRulesTest : public BlocksScreenTest {
protected:
    void PlaceMonster() {
        TileGroup& monster = *screen->GetWaitingMonster();
        const Point spot = FreeSpotFor(Board(), monster);
        ASSERT_GE(spot.x, 0);
        Drag(Centre(*monster.GetTile(0)), PointerForMonsterAt(Board(), monster, spot.x, spot.y));
        ASSERT_EQ(screen->GetWaitingMonster(), nullptr);
        monsterCells_.clear();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (Board().FindTileAtCell(x, y, nullptr)) monsterCells_.push_back({x, y});
    }
    std::vector<Point> monsterCells_;
    // The first black pawn's cell.
    Point FreeCellsOrTaken() const {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                int index = 0;
                if (Board().FindTileAtCell(x, y, &index) && !MonsterAt(x, y)) return {x, y};
            }
        return {0, 0};
    }
    std::vector<Point> FreeCells() const {
        std::vector<Point> cells;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (Board().IsCellPlayable(x, y) && !Board().FindTileAtCell(x, y, nullptr)) cells.push_back({x, y});
        return cells;
    }
    // Free cells with no monster tile beside them: a black tile goes only
    // where every neighbour is blank, black or empty.
    std::vector<Point> CellsAwayFromMonsters() const {
        std::vector<Point> away;
        for (const Point& cell : FreeCells()) {
            bool beside = false;
            for (const Point d : {Point{0, -1}, Point{0, 1}, Point{-1, 0}, Point{1, 0}}) {
                beside = beside || MonsterAt(cell.x + d.x, cell.y + d.y);
            }
            if (!beside) away.push_back(cell);
        }
        return away;
    }
    bool MonsterAt(int x, int y) const {
        return std::find(monsterCells_.begin(), monsterCells_.end(), Point{x, y}) != monsterCells_.end();
    }
    // Black pawns everywhere but the given cells.
    void FillAllBut(const std::vector<Point>& keep) {
        for (const Point& cell : FreeCells())
            if (std::find(keep.begin(), keep.end(), cell) == keep.end()) PutBlack(cell);
    }
    void PutBlack(Point cell) {
        std::unique_ptr<TileBase> tile = Board().NewBlackTile();
        ASSERT_TRUE(Board().PlaceTile(tile, cell.x, cell.y, false, nullptr));
    }
};

TEST_F(BlocksRulesTest, AFullBoardIsJudgedOnceAndItsTrayLeavesNothingBehind) {
    Make(SmallLevel({1, 1, 1}));
    ReachPlay();
    WaitForMonster();
    PlaceMonster();
    // Black pawns on every other cell: nothing on the board can be captured.
    for (const Point& cell : FreeCells()) PutBlack(cell);
    ASSERT_EQ(Board().GetTileCount(), Board().CountPlayableCells());
    ASSERT_GT(screen->GetTray()->GetTileCount(), 0);
    const int sprites = engine.GetRenderer().GetSpriteCount();
    Tick();
    EXPECT_EQ(screen->GetCaptureTimes(), 1);
    // The tiles still in the tray went with their sprites when it refilled.
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), sprites);
    EXPECT_EQ(screen->GetTray()->GetTileCount(), screen->GetTrayCount());
    ASSERT_TRUE(TickUntil(
        [&] { return screen->GetWaitingMonster() != nullptr && !screen->GetWaitingMonster()->IsAnimationRunning(); },
        500));
    Tick(50);
    const int settled = engine.GetRenderer().GetSpriteCount();
    Tick(1000);
    EXPECT_EQ(screen->GetCaptureTimes(), 1) << "a board that nothing changes is not judged again";
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), settled);
    EXPECT_EQ(screen->GetTray()->GetTileCount(), screen->GetTrayCount());

    // A change on the board lets it be judged again.
    // A change on the board (a pawn turned by a click) lets it be judged again.
    const Point pawn = CellCentre(FreeCellsOrTaken().x, FreeCellsOrTaken().y);
    Click(pawn);
    EXPECT_TRUE(TickUntil([&] { return screen->GetCaptureTimes() == 2; }, 100));
}

TEST_F(BlocksRulesTest, ABlackTileWhoseCellIsTakenLooksForAnother) {
    // Places 1 to 6 of the tray of 7 are black (the gem keeps place 3); the
    // last place, dealt first, is an ordinary tile.
    Make(SmallLevel({1}, 1));
    ReachPlay();
    WaitForMonster();
    PlaceMonster();
    WaitForTile();
    // Three cells away from the monster: the waiting tile takes the first,
    // the black tile heads for the second, the third is freed meanwhile.
    const std::vector<Point> away = CellsAwayFromMonsters();
    ASSERT_GE(away.size(), 3u);
    FillAllBut({away[0], away[1]});
    Drag(Centre(*screen->GetWaitingTile()), CellCentre(away[0].x, away[0].y));
    ASSERT_TRUE(TickUntil([&] { return screen->IsDropPending(); }, 20));
    TileBase* black = screen->GetWaitingTile();
    ASSERT_TRUE(black->IsBlack());
    // While it travels, its cell is taken and another one freed.
    PutBlack(away[1]);
    std::unique_ptr<TileBase> freed = Board().RemoveTileAt(away[2].x, away[2].y);
    ASSERT_NE(freed, nullptr);
    ASSERT_TRUE(TickUntil([&] { return !screen->IsDropPending(); }, 300));
    ASSERT_TRUE(Board().FindTileAtCell(away[2].x, away[2].y, nullptr)) << "it went on to the freed cell";
    EXPECT_EQ(black->GetPosition(), Board().CellToPixel(away[2].x, away[2].y));
    EXPECT_NE(screen->GetWaitingTile(), black);
    EXPECT_NE(screen->GetDiscardedTile(), black);
}

TEST_F(BlocksRulesTest, ABlackTileWithNoCellLeftIsDiscarded) {
    Make(SmallLevel({1}, 1));
    ReachPlay();
    WaitForMonster();
    PlaceMonster();
    WaitForTile();
    const std::vector<Point> away = CellsAwayFromMonsters();
    ASSERT_GE(away.size(), 2u);
    FillAllBut({away[0], away[1]});
    Drag(Centre(*screen->GetWaitingTile()), CellCentre(away[0].x, away[0].y));
    ASSERT_TRUE(TickUntil([&] { return screen->IsDropPending(); }, 20));
    // A lifted board tile keeps capture time away while the last cells go.
    const Point lift = CellCentre(away[0].x, away[0].y);
    screen->OnLButtonDown(0, lift.x, lift.y);
    ASSERT_TRUE(screen->IsHolding());
    PutBlack(away[0]);
    PutBlack(away[1]);
    ASSERT_TRUE(TickUntil([&] { return !screen->IsDropPending(); }, 300));
    EXPECT_EQ(screen->GetWaitingTile(), nullptr) << "no waiting tile that nobody can take";
    EXPECT_NE(screen->GetDiscardedTile(), nullptr);
    EXPECT_TRUE(TickUntil([&] { return screen->GetDiscardedTile() == nullptr; }, 300));
}

TEST_F(BlocksRulesTest, TheTimedWaitingTileCannotBeTakenWhileTheBoardIsMismatched) {
    MakeBuiltIn(8, true);
    ReachPlay();
    WaitForMonster();
    PlaceMonster();
    // Two neighbours whose facing sides differ.
    std::unique_ptr<TileBase> red = std::make_unique<Tile>(1, 1, 1, 1, 0, false);
    std::unique_ptr<TileBase> blue = std::make_unique<Tile>(2, 2, 2, 2, 0, false);
    const std::vector<Point> free = FreeCells();
    Point a{-1, -1}, b{-1, -1};
    for (const Point& p : free)
        for (const Point& q : free)
            if (a.x < 0 && q.x == p.x + 1 && q.y == p.y) a = p, b = q;
    ASSERT_GE(a.x, 0);
    ASSERT_TRUE(Board().PlaceTile(red, a.x, a.y, false, nullptr));
    ASSERT_TRUE(Board().PlaceTile(blue, b.x, b.y, false, nullptr));
    ASSERT_TRUE(TickUntil([&] {
        const TileBase* tile = screen->GetWaitingTile();
        return tile != nullptr && !tile->IsAnimating() && tile->GetPosition().x >= 880 && !screen->HasNoMismatch();
    }));
    const Point at = Centre(*screen->GetWaitingTile());
    screen->OnLButtonDown(0, at.x, at.y);
    EXPECT_FALSE(screen->IsHolding());
    const MenuPicture& sign = screen->GetNotValidSign();
    ASSERT_NE(sign.GetSprite(), 0);
    // Kept within x 800 and y 650.
    EXPECT_EQ(sign.GetPosition(), (Point{std::min(at.x - 100, 800), std::min(at.y, 650)}));
    EXPECT_EQ(sign.GetOpacity(), 100);
    EXPECT_TRUE(sign.IsEffectRunning());
    Tick(150);
    EXPECT_EQ(sign.GetSpriteAlpha(), 0) << "the sign fades away";
}

// The timed defeat with and without the bar picture: "GameLost" comes either
// way, and no press lifts a piece once the level is ending.
class BlocksDefeatTest : public BlocksRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlocksDefeatTest, TheTimedDefeatEndsInGameLost) {
    const bool withBar = GetParam();
    std::filesystem::path data;
    if (!withBar) {
        // The build's art without "TC_Barre.png".
        data = workdir.Path() / "Data";
        std::filesystem::remove(data);
        std::filesystem::create_directories(data / "Images");
        std::filesystem::create_directory_symlink(DataDir() / "Sounds", data / "Sounds");
        for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "Images"))
            if (entry.path().filename() != "TC_Barre.png")
                std::filesystem::create_symlink(entry.path(), data / "Images" / entry.path().filename());
    }
    MakeBuiltIn(8, true);
    EXPECT_EQ(screen->GetBarSprite() != 0, withBar);
    ReachPlay();
    WaitForMonster();
    PlaceMonster();
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() != BlocksScreen::ResultState::Playing; }, 5000));
    EXPECT_EQ(screen->GetResultState(), BlocksScreen::ResultState::LossZoom);
    screen->OnLButtonDown(0, CellCentre(2, 2).x, CellCentre(2, 2).y);
    EXPECT_FALSE(screen->IsHolding()) << "no piece is lifted off a fading board";
    ASSERT_TRUE(TickUntil([&] { return screen->GetPendingCommand() == "GameLost"; }, 1000));
    EXPECT_EQ(screen->GetResultState(), BlocksScreen::ResultState::SendLost);
    // The word stays until the hub takes it, and is left again after that.
    EXPECT_EQ(screen->TakeCommand(), "GameLost");
    Tick();
    EXPECT_EQ(screen->GetPendingCommand(), "GameLost");
}

INSTANTIATE_TEST_SUITE_P(BarPicture, BlocksDefeatTest, ::testing::Values(true, false));

}  // namespace

namespace {

// The small level won by hand: the monster, then the seven tiles of the
// tray on the seven other cells.
class BlocksVictoryTest : public BlocksRulesTest {
protected:
    void WinSmallLevel() {
        Make(SmallLevel({1}));
        ReachPlay();
        WaitForMonster();
        PlaceMonster();
        for (int dealt = 0; dealt < 7; ++dealt) {
            WaitForTile();
            const std::vector<Point> free = FreeCells();
            ASSERT_FALSE(free.empty());
            Drag(Centre(*screen->GetWaitingTile()), CellCentre(free[0].x, free[0].y));
        }
        ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() != BlocksScreen::ResultState::Playing; }, 1000));
    }
};

TEST_F(BlocksVictoryTest, TheTrophyLandsInTheMiddleAndTheBonusGoesIntoTheScore) {
    WinSmallLevel();
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() == BlocksScreen::ResultState::PourBonus; }, 500));
    const int points = screen->GetScorePanel()->GetTarget();
    const int bonus = screen->GetTimeBonus()->GetValue();
    ASSERT_GT(bonus, 50);
    // A single monster is the middle of its row: it lands at 512 less half
    // its width on the hunting board (a 64 by 128 picture at half scale).
    const MenuPicture& trophy = *screen->GetMonsterPicture(1, 0);
    // The pictures fade only once the row has landed.
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() >= BlocksScreen::ResultState::SendWon; }, 1000));
    EXPECT_EQ(trophy.GetPosition(), (Point{512 - 32 / 2, 500 - 64 / 2}));
    EXPECT_EQ(screen->GetTimeBonus()->GetValue(), 0);
    EXPECT_EQ(screen->GetScorePanel()->GetTarget(), points + bonus);
    // "GameWon" is left once.
    ASSERT_TRUE(TickUntil([&] { return screen->GetPendingCommand() == "GameWon"; }, 500));
    EXPECT_EQ(screen->TakeCommand(), "GameWon");
    Tick(100);
    EXPECT_EQ(screen->GetPendingCommand(), "");
    EXPECT_EQ(screen->GetScore(), points + bonus);
}

}  // namespace

namespace {

// The timed waiting tile climbs the clock column one pixel every 1, 4 or 6
// ticks by the level's clock speed, and rings the bell, alternating its two
// sounds, once it is above y 475.
TEST_F(BlocksRulesTest, TheTimedTileRisesAtTheClockSpeedAndRingsTheBell) {
    struct Case {
        int clockSpeed;
        int ticksAPixel;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 4}, Case{3, 6}}) {
        SCOPED_TRACE(testing::Message() << "clock speed " << c.clockSpeed);
        MonstersLevel record = *Game::BuildMonstersLevel(8, true);
        record.clockSpeed = c.clockSpeed;
        Make(record, true);
        ReachPlay();
        WaitForMonster();
        PlaceMonster();
        ASSERT_TRUE(TickUntil([&] {
            const TileBase* tile = screen->GetWaitingTile();
            return tile != nullptr && !tile->IsAnimating() && tile->GetPosition().x == 917;
        }));
        // Whatever the tick the tile arrived on, every run of that many ticks
        // holds exactly one step up.
        for (int step = 1; step <= 20; ++step) {
            const int before = screen->GetWaitingTile()->GetPosition().y;
            Tick(c.ticksAPixel);
            ASSERT_EQ(screen->GetWaitingTile()->GetPosition().y, before - 1) << "step " << step;
        }
    }

    engine.GetAudio().ClearRecords();
    ASSERT_TRUE(TickUntil([&] { return screen->GetWaitingTile()->GetPosition().y < 475; }, 5000));
    for (const std::string& sound : SoundsPlayed()) EXPECT_NE(sound.rfind("Bell", 0), 0u) << "silent below the line";
    engine.GetAudio().ClearRecords();
    ASSERT_TRUE(TickUntil([&] { return screen->GetWaitingTile()->GetPosition().y < 300; }, 5000));
    std::vector<std::string> bells;
    for (const std::string& sound : SoundsPlayed())
        if (sound.rfind("Bell", 0) == 0) bells.push_back(sound);
    ASSERT_GE(bells.size(), 4u);
    for (std::size_t i = 0; i < bells.size(); ++i) EXPECT_EQ(bells[i], i % 2 == 0 ? "Bell1" : "Bell2") << i;
}

}  // namespace
