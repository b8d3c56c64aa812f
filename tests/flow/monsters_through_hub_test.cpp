// Monsters and timed Monsters played through the hub from the main menu's
// Play words to a win or a loss, with the game's own screens.
#include <gtest/gtest.h>

#include <memory>

#include "board/grid.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "flow/screen_factories.h"
#include "player/player.h"
#include "screens/blocks_screen.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "tests/screens/blocks_screen_test_bed.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

class MonstersHubTest : public ::testing::Test {
protected:
    MonstersHubTest() {
        g_FrameCounter = 0;
        ResetColourDigits();
    }
    ~MonstersHubTest() override { game.reset(); }

    // One player who has seen every tutorial card, at level `level` of both
    // Monsters modes; the fixture level replaces the built-in ones when set.
    void Start(int level = 0, const MonstersLevel* fixture = nullptr) {
        Roster roster;
        auto ann = std::make_unique<Player>("Ann");
        for (int flag = 0; flag < kTutoFlagCount; ++flag) ann->SetTutoFlag(static_cast<TutoFlag>(flag), false);
        for (int i = 0; i < level; ++i) {
            ann->RecordMonstersScore(10);
            ann->RecordTimedMonstersScore(10);
        }
        roster.push_back(std::move(ann));
        ASSERT_EQ(RosterFile().Save(roster), 0);
        ScreenFactories factories = DefaultScreenFactories();
        if (fixture != nullptr) {
            fixture_ = *fixture;
            factories.blocksScreen = [this](const MonstersLevel&, Player* player,
                                            bool timed) -> std::unique_ptr<Screen> {
                return std::make_unique<BlocksScreen>(fixture_, player, timed);
            };
        }
        game = std::make_unique<Game>(factories);
        game->Update();
    }
    void Play(const std::string& word) {
        game->GetCurrentScreen()->SetCommand(word);
        Tick();
    }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) game->Update();
    }
    BlocksScreen* Monsters() const { return dynamic_cast<BlocksScreen*>(game->GetCurrentScreen()); }
    template <typename Condition>
    bool TickUntil(Condition condition, int limit) {
        for (int i = 0; i < limit && !condition(); ++i) Tick();
        return condition();
    }
    void Drag(Point from, Point to) {
        game->OnMouseMove(0, from.x, from.y);
        game->OnLButtonDown(0, from.x, from.y);
        for (int i = 1; i <= 16; ++i)
            game->OnMouseMove(0, from.x + (to.x - from.x) * i / 16, from.y + (to.y - from.y) * i / 16);
        game->OnLButtonUp(0, to.x, to.y);
    }
    void CloseHelp() {
        Tick();
        if (Monsters() != nullptr && Monsters()->GetHelpScreen() != nullptr) game->OnLButtonUp(0, 500, 500);
    }
    bool MonsterResting() const {
        return Monsters()->GetWaitingMonster() != nullptr && !Monsters()->GetWaitingMonster()->IsAnimationRunning();
    }
    bool TileResting() const {
        const TileBase* tile = Monsters()->GetWaitingTile();
        return tile != nullptr && !tile->IsAnimating() && !Monsters()->IsDropPending();
    }
    void PlaceWaitingMonster() {
        TileGroup& monster = *Monsters()->GetWaitingMonster();
        const Point spot = FreeSpotFor(*Monsters()->GetBoard(), monster);
        ASSERT_GE(spot.x, 0);
        Drag(monster.GetTile(0)->GetCentre(), PointerForMonsterAt(*Monsters()->GetBoard(), monster, spot.x, spot.y));
        ASSERT_EQ(Monsters()->GetWaitingMonster(), nullptr);
    }

    ScopedRandomSource random{FixedSequence(3)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    MonstersLevel fixture_;
    std::unique_ptr<Game> game;
};

// Layout 16 (nine playable cells), three colours, every new tile blank, one
// monster of two cells: the monster and the seven tiles of the tray fill
// the board and are all captured at once.
MonstersLevel SmallFixture() {
    MonstersLevel level;
    level.levelNumber = 1;
    level.layout = 16;
    level.colourCount = 3;
    level.fourBlankPercent = 100;
    level.monsterTypes = {1};
    level.monsterCount = 1;
    return level;
}

TEST_F(MonstersHubTest, TheSmallFixtureIsWonRecordedAndScored) {
    const MonstersLevel fixture = SmallFixture();
    Start(0, &fixture);
    Play("PlayMonsters");
    ASSERT_NE(Monsters(), nullptr);
    EXPECT_EQ(Monsters()->GetName(), "BlocksScreen");
    ASSERT_TRUE(TickUntil([&] { return MonsterResting(); }, 2000));
    // The monster goes on cells (1,1) and (1,2): the board's origin is
    // (392, 224), so the group's top-left lands on (456, 288).
    CGrid& board = *Monsters()->GetBoard();
    EXPECT_EQ(board.CellToPixel(1, 1), (Point{456, 288}));
    TileGroup& monster = *Monsters()->GetWaitingMonster();
    Drag(monster.GetTile(0)->GetCentre(), PointerForMonsterAt(board, monster, 1, 1));
    ASSERT_EQ(Monsters()->GetWaitingMonster(), nullptr);

    int dealt = 0;
    while (dealt < 7) {
        ASSERT_TRUE(TickUntil([&] { return TileResting(); }, 500)) << "tile " << dealt;
        for (int x = 0; x < 5 && Monsters()->GetWaitingTile() != nullptr; ++x)
            for (int y = 0; y < 5 && Monsters()->GetWaitingTile() != nullptr; ++y)
                if (board.IsCellPlayable(x, y) && !board.FindTileAtCell(x, y, nullptr))
                    Drag(Monsters()->GetWaitingTile()->GetCentre(),
                         {board.CellToPixel(x, y).x + 32, board.CellToPixel(x, y).y + 32});
        ASSERT_EQ(Monsters()->GetWaitingTile(), nullptr);
        ++dealt;
    }
    EXPECT_EQ(board.GetTileCount(), board.CountPlayableCells());
    ASSERT_TRUE(TickUntil([&] { return Monsters()->AreAllMonstersGone(); }, 200));
    EXPECT_EQ(Monsters()->GetMonstersLeft(), 0);
    ASSERT_TRUE(TickUntil([&] { return Monsters()->GetResultState() == BlocksScreen::ResultState::PourBonus; }, 2000));
    const int points = Monsters()->GetScorePanel()->GetTarget();
    const int bonus = Monsters()->GetTimeBonus()->GetValue();
    // The destroyed monster's two tiles (10 each), the gem tile's four
    // colour-1 sides (1 + 2 + 5 + 10) and the bonus for nine empty cells
    // (3 x 1 + 5 x 50 + 500); the blank tiles score nothing.
    EXPECT_EQ(points, 20 + 18 + 753);
    EXPECT_GT(bonus, 0);
    EXPECT_LE(bonus, 100);
    ASSERT_TRUE(TickUntil([&] { return Monsters() == nullptr; }, 3000));
    EXPECT_EQ(game->GetCurrentScreen()->GetName(), "MasterScreen");
    EXPECT_NE(game->GetScoreScreen(), nullptr) << "the score screen opens over the menu";
    const Player& ann = *game->GetRoster().front();
    EXPECT_EQ(ann.GetMonstersLevel(), 1);
    EXPECT_EQ(ann.GetScoreList(PlayerMode::Monsters).front(), points + bonus);
    // The roster file holds the win.
    const Roster saved = RosterFile().Read();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front()->GetMonstersLevel(), 1);
}

TEST_F(MonstersHubTest, TimedLevelZeroIsLostWhenTheRisingTileReachesTheTop) {
    Start();
    Play("PlayTimedMonsters");
    ASSERT_NE(Monsters(), nullptr);
    EXPECT_EQ(Monsters()->GetName(), "TimedBlocksScreen");
    CloseHelp();
    ASSERT_TRUE(TickUntil([&] { return MonsterResting(); }, 2000));
    // Nothing rises while the monster waits in its box.
    Tick(5000);
    EXPECT_EQ(Monsters()->GetResultState(), BlocksScreen::ResultState::Playing);
    EXPECT_EQ(Monsters()->GetWaitingTile(), nullptr);
    PlaceWaitingMonster();
    ASSERT_TRUE(TickUntil([&] { return Monsters()->GetWaitingTile() != nullptr; }, 100));
    int lowestTopAtLoss = 1000;
    ASSERT_TRUE(TickUntil(
        [&] {
            if (Monsters()->GetWaitingTile() != nullptr)
                lowestTopAtLoss = Monsters()->GetWaitingTile()->GetPosition().y;
            return Monsters()->GetResultState() != BlocksScreen::ResultState::Playing;
        },
        4000));
    EXPECT_EQ(Monsters()->GetResultState(), BlocksScreen::ResultState::LossZoom);
    EXPECT_EQ(lowestTopAtLoss, 265);
    ASSERT_TRUE(TickUntil([&] { return Monsters() == nullptr; }, 2000));
    EXPECT_EQ(game->GetCurrentScreen()->GetName(), "MasterScreen");
    EXPECT_EQ(game->GetRoster().front()->GetTimedMonstersLevel(), 0) << "a lost level changes nothing";
}

TEST_F(MonstersHubTest, TheUntimedGameCannotBeLost) {
    Start(8);
    Play("PlayMonsters");
    ASSERT_TRUE(TickUntil([&] { return MonsterResting(); }, 2000));
    PlaceWaitingMonster();
    Tick(20000);
    ASSERT_NE(Monsters(), nullptr);
    EXPECT_EQ(Monsters()->GetResultState(), BlocksScreen::ResultState::Playing);
}

TEST_F(MonstersHubTest, ThePopUpOpensTheHelpAndRestartsTheLevel) {
    Start(8);
    Play("PlayMonsters");
    ASSERT_TRUE(TickUntil([&] { return MonsterResting(); }, 2000));
    game->OnKeyUp(27, 1, 0);
    Tick();
    ASSERT_NE(game->GetPopUp(), nullptr);
    BlocksScreen* first = Monsters();
    ASSERT_NE(first, nullptr);

    // "Help": the untimed help over the paused level. A press under it still
    // takes the piece under the pointer; the release goes to the help, and
    // that one click closes it, the piece still in hand.
    game->GetPopUp()->SetCommand("Help");
    Tick();
    EXPECT_EQ(game->GetPopUp(), nullptr);
    ASSERT_NE(Monsters()->GetHelpScreen(), nullptr);
    EXPECT_EQ(Monsters()->GetHelpScreen()->GetName(), "MonstersHelpScreen");
    const Point monster = Monsters()->GetWaitingMonster()->GetTile(0)->GetCentre();
    game->OnLButtonDown(0, monster.x, monster.y);
    EXPECT_TRUE(Monsters()->IsHolding());
    EXPECT_EQ(Monsters()->GetHeldMonster(), Monsters()->GetWaitingMonster());
    game->OnLButtonUp(0, monster.x, monster.y);
    Tick();
    EXPECT_EQ(Monsters()->GetHelpScreen(), nullptr);
    EXPECT_TRUE(Monsters()->IsHolding());

    // "RestartLevel": a new screen on a new record of the same level.
    game->OnKeyUp(27, 1, 0);
    Tick();
    ASSERT_NE(game->GetPopUp(), nullptr);
    game->GetPopUp()->SetCommand("RestartLevel");
    Tick();
    ASSERT_NE(Monsters(), nullptr);
    EXPECT_EQ(game->GetPopUp(), nullptr);
    EXPECT_EQ(Monsters()->GetNextMonsterId(), 1);
    EXPECT_EQ(game->GetMonstersLevel()->levelNumber, 8);
}

}  // namespace
