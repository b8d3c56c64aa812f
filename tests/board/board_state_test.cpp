/*
 * Drives a board through marking, turning, fading and monster counting, and checks what each step
 * leaves behind in tiles, sprites, stars and sound records. The steps run by hand: a call such as
 * MarkCell or RotateTileAt sets something off, and repeated Update calls carry it on, one tick
 * each. Colours and alpha are read from the global renderer's sprites, sounds from the engine's
 * recording audio backend.
 */
#include "board/border_triangle.h"
#include "board/gem.h"
#include "board/tile.h"
#include "engine/sprite_group.h"
#include "tests/board/board_fixture.h"

namespace {

// Adds the bool of each comparison as 0 or 1, so the result is the number of PlaySound records on
// channel 4 since the last ClearRecords.
int LinePlays(HeadlessEngine& engine) {
    int plays = 0;
    for (const auto& record : engine.GetAudio().GetRecords()) {
        plays += record.call == platform::RecordingAudioBackend::Call::PlaySound && record.channel == 4;
    }
    return plays;
}

}  // namespace

using BoardStateTest = BoardTest;

TEST_F(BoardStateTest, MarkedCellsDarkenTheirTilesAndLightTheirStars) {
    auto board = MakeLayoutBoard(16, true);
    board->GenerateUnsolvedColours(0, 0);
    board->CreateTilesFromEdgeArray();
    board->MarkCell(2, 2);
    board->MarkCell(0, 0);  // no tile there: nothing to mark
    EXPECT_TRUE(board->IsCellMarked(2, 2));
    EXPECT_FALSE(board->IsCellMarked(0, 0));

    board->RefreshMarkedTiles();
    int index = -1;
    ASSERT_TRUE(board->FindTileAtCell(2, 2, &index));
    const auto* marked = static_cast<const Tile*>(board->GetTile(index));
    EXPECT_EQ(g_Renderer->GetSprite(marked->GetBaseImage(0)).GetColour(), 0xFF000000u);
    ASSERT_TRUE(board->FindTileAtCell(1, 1, &index));
    const auto* plain = static_cast<const Tile*>(board->GetTile(index));
    EXPECT_EQ(g_Renderer->GetSprite(plain->GetBaseImage(0)).GetColour(), 0xFFFFFFFFu);

    // The star count is still 0 after the refresh; the star starts in the first Update. Clearing
    // the records here keeps earlier sounds out of the count.
    engine_.GetAudio().ClearRecords();
    EXPECT_EQ(board->CountRunningStars(), 0);
    board->Update();
    EXPECT_EQ(board->CountRunningStars(), 1);
    EXPECT_EQ(LinePlays(engine_), 1);
    board->Update();
    EXPECT_EQ(LinePlays(engine_), 1) << "a star starts once per mark";

    board->UnmarkCell(2, 2);
    EXPECT_FALSE(board->IsCellMarked(2, 2));
}

TEST_F(BoardStateTest, ATurningTileKeepsTheBoardBusy) {
    auto board = MakeLayoutBoard(16, false);
    ASSERT_TRUE(board->CreateTileAt(2, 2, true));
    EXPECT_FALSE(board->IsBusy());
    ASSERT_TRUE(board->RotateTileAt(2, 2));
    ASSERT_TRUE(board->RotateTileAt(2, 2)) << "a second turn waits behind the first";
    int ticks = 0;
    // The cap of 100 ends the loop if the board never becomes idle; the exact tick count below
    // then fails instead of the test hanging.
    while (board->IsBusy() && ticks < 100) {
        board->Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(board->GetTile(0)->GetAngle(), 180.0f, 0.01f);
}

TEST_F(BoardStateTest, FadeOutBoardFadesEverythingAndStopsNewStars) {
    auto board = MakeLayoutBoard(16, true);
    board->GenerateUnsolvedColours(0, 0);
    board->CreateTilesFromEdgeArray();
    board->FadeOutBoard(false);
    EXPECT_TRUE(board->IsBusy());
    board->MarkCell(1, 1);
    for (int tick = 0; tick < 21; ++tick) board->Update();
    // IsBusy does not wait for the stars: the board reports idle after 21 updates while nine stars
    // are still running.
    EXPECT_FALSE(board->IsBusy());
    const auto* tile = static_cast<const Tile*>(board->GetTile(0));
    EXPECT_EQ(g_Renderer->GetSprite(tile->GetBaseImage(0)).alpha, 0);
    EXPECT_EQ(board->GetBorderTriangle(0)->GetShownColour(), 0);
    // The stars fade later and longer; a cell marked now lights none.
    EXPECT_EQ(board->CountRunningStars(), 9);
    for (int tick = 0; tick < 130; ++tick) board->Update();
    EXPECT_EQ(board->CountRunningStars(), 0);
}

TEST_F(BoardStateTest, MonsterTrackingCountsTheTilesOfEachMonster) {
    auto board = MakeLayoutBoard(16, false);
    const std::pair<Point, int> tiles[] = {{{1, 1}, 2}, {{2, 1}, 2}, {{3, 3}, 5}, {{2, 2}, 0}};
    for (const auto& [cell, monster] : tiles) {
        std::unique_ptr<TileBase> tile = board->NewTile(false, 0, false, false);
        tile->SetMonsterId(monster);
        ASSERT_TRUE(board->PlaceTile(tile, cell.x, cell.y, false, nullptr));
    }
    std::vector<int> counts;
    board->CountTilesPerMonster(counts);
    // The vector is indexed by monster id and ends at the highest one: two tiles at index 2, one
    // at index 5. The tile with id 0 belongs to no monster, so index 0 stays 0.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 2, 0, 0, 1}));
    board->InitMonsterTracking();
    EXPECT_EQ(board->DetroyMonstersIfAny(), 0);
    std::vector<std::unique_ptr<Gem>> gems;
    board->TakePendingEvents(gems);
    EXPECT_TRUE(gems.empty());
}
