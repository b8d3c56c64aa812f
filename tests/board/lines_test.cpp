// Lines across the Stacks well: found, removed and scored; or shown as a
// pulsing green ghost where the cheapest chain still has a gap.

#include <algorithm>

#include "board/gem.h"
#include "tests/board/rules_fixture.h"

class LinesTest : public RulesTest {
protected:
    // A well with blank walls and floor; row 8 holds the given tiles from
    // column 1 to 5 (an empty entry leaves the cell empty).
    std::unique_ptr<CSquareGrid> WellWithRow(const std::vector<std::vector<int>>& row, int leftWall = 0) {
        auto well = MakeWell(7, 3, 0, leftWall, 0);
        for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
            const auto& sides = row[x - 1];
            if (!sides.empty()) Put(*well, x, 8, sides[0], sides[1], sides[2], sides[3], 0, sides.size() > 4);
        }
        well->RebuildEdgeArray(false);
        return well;
    }
    static int SpritesOf(const std::string& path) {
        const auto order = g_Renderer->GetDrawOrder();
        return static_cast<int>(
            std::count_if(order.begin(), order.end(), [&](SpriteHandle s) { return ImagePath(s) == path; }));
    }
};

TEST_F(LinesTest, ABlankRowFromWallToWallIsALine) {
    const std::vector<int> blank = {0, 0, 0, 0};
    auto well = WellWithRow({blank, blank, {0, 0, 0, 0, 1}, blank, blank});
    engine_.GetAudio().ClearRecords();
    EXPECT_TRUE(well->EliminateLines(false));
    EXPECT_EQ(well->GetTileCount(), 0);
    EXPECT_EQ(well->TakeStacksPoints(), 50);
    EXPECT_EQ(well->TakePuzzlePoints(), 50);
    EXPECT_EQ(well->TakeMonstersPoints(), 50);
    EXPECT_EQ(Plays("CaptureTime.wav"), 1) << "\"Line\"";
    // Each tile is joined west to north to east (the overlay is copied onto
    // the tile's four orientation layers).
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkNord13.png"), 5 * 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkEst0.png"), 5 * 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkOuest0.png"), 5 * 4);
    const auto popUps = PopUps(*well);
    ASSERT_EQ(popUps.size(), 5u);
    for (const PopUp& popUp : popUps) {
        EXPECT_GE(popUp.delay, 50);
        EXPECT_LT(popUp.delay, 60);
        EXPECT_EQ(popUp.digits, 2);
    }
    std::vector<std::unique_ptr<Gem>> gems;
    well->TakePendingEvents(gems);
    EXPECT_EQ(gems.size(), 1u);
    // The overlays last 50 ticks before the tiles shrink.
    for (int tick = 0; tick < 40; ++tick) well->Update();
    EXPECT_TRUE(well->IsBusy());
}

TEST_F(LinesTest, AShortOverlayLetsTheTilesGoAtOnce) {
    const std::vector<int> blank = {0, 0, 0, 0};
    auto well = WellWithRow({blank, blank, blank, blank, blank});
    EXPECT_TRUE(well->EliminateLines(true));
    for (const PopUp& popUp : PopUps(*well)) EXPECT_GE(popUp.delay, 50) << "the pop-ups still wait";
    for (int tick = 0; tick < 25; ++tick) well->Update();
    EXPECT_FALSE(well->IsBusy());
}

TEST_F(LinesTest, TheChainRunsWhereTheTilesAreBlank) {
    // North coloured: the chain runs west, south, east; the edge array keeps
    // the removed tiles' colours until it is rebuilt.
    const std::vector<int> north = {3, 0, 0, 0};
    auto well = WellWithRow({north, north, north, north, north});
    EXPECT_TRUE(well->EliminateLines(false));
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkSud13.png"), 5 * 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkEst2.png"), 5 * 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkOuest2.png"), 5 * 4);
    EXPECT_EQ(well->GetEdge(2, 8, 0), 3);

    // West and east blank but north and south coloured: no way through a tile.
    const std::vector<int> walls = {3, 0, 2, 0};
    auto blocked = WellWithRow({walls, walls, walls, walls, walls});
    const std::vector<int> before = blocked->GetEdges();
    EXPECT_FALSE(blocked->EliminateLines(false));
    EXPECT_EQ(blocked->GetTileCount(), 5);
    EXPECT_EQ(blocked->GetEdges(), before);
}

TEST_F(LinesTest, AGapShowsAGhostOfTheBlankSidesAroundIt) {
    const std::vector<int> blank = {0, 0, 0, 0};
    auto well = WellWithRow({blank, blank, {}, blank, blank});
    const int spritesBefore = g_Renderer->GetSpriteCount();
    const std::vector<int> before = well->GetEdges();
    EXPECT_FALSE(well->EliminateLines(false));
    EXPECT_EQ(well->GetTileCount(), 4);
    EXPECT_EQ(well->GetEdges(), before);
    EXPECT_EQ(g_Renderer->GetSpriteCount(), spritesBefore + 12);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkGreenGhostNord13.png"), 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkGreenGhostEst0.png"), 4);
    EXPECT_EQ(SpritesOf("Data/Images/CarreLinkGreenGhostOuest0.png"), 4);
    const SpriteHandle first = well->GetFirstLinkSprite();
    ASSERT_NE(first, 0);
    EXPECT_EQ(g_Renderer->GetSprite(first).alpha, 192);
    well->Update();
    EXPECT_EQ(g_Renderer->GetSprite(first).alpha, 196) << "ghosts pulse";

    // Searching again replaces the ghost.
    EXPECT_FALSE(well->EliminateLines(false));
    EXPECT_EQ(g_Renderer->GetSpriteCount(), spritesBefore + 12);
    EXPECT_NE(well->GetFirstLinkSprite(), first);
    EXPECT_EQ(well->TakeStacksPoints(), 0);
}

TEST_F(LinesTest, AChainThatCannotBeFollowedIsNoLine) {
    // Coloured left walls make every real chain dear; a stray path number
    // left in the edge array beside the left wall then offers a cheaper end
    // that leads nowhere.
    const std::vector<int> blank = {0, 0, 0, 0};
    auto well = WellWithRow({blank, blank, blank, blank, blank}, 2);
    well->SetEdge(1, 8, 3, 5000);
    const std::vector<int> before = well->GetEdges();
    const int spritesBefore = g_Renderer->GetSpriteCount();
    EXPECT_FALSE(well->EliminateLines(false));
    EXPECT_EQ(well->GetEdges(), before);
    EXPECT_EQ(well->GetTileCount(), 5);
    EXPECT_EQ(g_Renderer->GetSpriteCount(), spritesBefore);
}

TEST_F(LinesTest, NoReachedEndKeepsTheOldGhost) {
    const std::vector<int> blank = {0, 0, 0, 0};
    auto well = WellWithRow({blank, blank, {}, blank, blank});
    ASSERT_FALSE(well->EliminateLines(false));
    const SpriteHandle ghost = well->GetFirstLinkSprite();
    // Black everywhere: nothing can be reached.
    auto black = MakeWell(7);
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 8; ++y) Put(*black, x, y, 1000, 1000, 1000, 1000);
    }
    black->RebuildEdgeArray(false);
    EXPECT_FALSE(black->EliminateLines(false));
    EXPECT_EQ(black->GetFirstLinkSprite(), 0);
    EXPECT_EQ(well->GetFirstLinkSprite(), ghost);
}
