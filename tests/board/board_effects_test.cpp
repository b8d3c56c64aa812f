/*
 * Checks the short-lived sprites a board puts over its cells: bonus pop-ups and match rings.
 * Effects are started either directly with DrawBonus and DrawRoundFX or as a result of placing
 * tiles and rebuilding the edges. Board Update calls then stand for game ticks, so the tests count
 * them exactly. Sprites are read back through the global renderer by the handles the board gives
 * for an effect's index, and that index follows the order of creation.
 */
#include "board/border_triangle.h"
#include "board/tile.h"
#include "engine/effects/climb_and_fade.h"
#include "engine/effects/grow_and_vanish.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "tests/board/board_fixture.h"

using BoardEffectsTest = BoardTest;

// A value of 0 still makes a pop-up, but with the plus sign alone; a value of 10 makes the sign
// and two digits.
TEST_F(BoardEffectsTest, BonusShowsAPlusSignAndItsDigits) {
    auto board = MakeLayoutBoard(16, false);
    board->DrawBonus(0, {200, 300}, 2, 0, "");
    ASSERT_EQ(board->GetEffectCount(), 1);
    const auto plusOnly = board->GetEffectSprites(0);
    ASSERT_EQ(plusOnly.size(), 1u);
    EXPECT_EQ(ImagePath(plusOnly[0]), "Data/Images/Plusc0.png");

    // The first pop-up has not been reaped, so this one is effect 1.
    board->DrawBonus(10, {200, 300}, 2, 0, "");
    const auto sprites = board->GetEffectSprites(1);
    ASSERT_EQ(sprites.size(), 3u);
    // For a pop-up at (200, 300) the sign starts 13 px to the left and 23 px up, and the digits
    // follow at +2 and +22, 20 px apart.
    const Point expected[] = {{187, 277}, {202, 277}, {222, 277}};
    const char* images[] = {"Data/Images/Plusc0.png", "Data/Images/1c0.png", "Data/Images/0c0.png"};
    for (int i = 0; i < 3; ++i) {
        const SpriteRecord& record = g_Renderer->GetSprite(sprites[i]);
        EXPECT_EQ((Point{record.x, record.y}), expected[i]);
        EXPECT_EQ(ImagePath(sprites[i]), images[i]);
        EXPECT_EQ(record.alpha, 0);
        // The top byte is masked off so that only the colour is compared. Colour 2 reaches the
        // palette through g_ColourDigits, not directly.
        EXPECT_EQ(record.GetColour() & 0x00FFFFFFu, g_Palette[g_ColourDigits[2]] & 0x00FFFFFFu);
    }
}

TEST_F(BoardEffectsTest, PopUpsClimbByTheirValueAndAreReapedWhenDone) {
    // The step is the climb in pixels per tick. It depends on the kind of board as well as the
    // value: 8 climbs 3 on a puzzle board and 5 on another, and a puzzle value of 1 does not move.
    struct Case {
        bool puzzle;
        int value;
        int step;
    };
    for (const Case c : {Case{true, 8, 3}, Case{false, 8, 5}, Case{true, 1, 0}, Case{false, 4, 3}, Case{true, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << "puzzle " << c.puzzle << " value " << c.value);
        auto board = MakeLayoutBoard(16, c.puzzle);
        const int spritesBefore = g_Renderer->GetSpriteCount();
        board->DrawBonus(c.value, {300, 300}, 1, 0, "");
        const SpriteHandle plus = board->GetEffectSprites(0)[0];
        board->Update();
        EXPECT_EQ(g_Renderer->GetSprite(plus).y, 277 - c.step);
        board->Update();
        EXPECT_EQ(g_Renderer->GetSprite(plus).y, 277 - 2 * c.step);
        // Integer division: a value of 8 lasts 54 ticks, a value of 1 lasts 50. Two ticks have
        // already run, so the loop starts at 2.
        const int duration = c.value / 2 + 50;
        for (int tick = 2; tick < duration; ++tick) board->Update();
        EXPECT_FALSE(board->IsEffectRunning());
        EXPECT_EQ(board->GetEffectCount(), 1) << "reaped on the tick after it ends";
        // Ending and removal are separate ticks. Only this one deletes the sprites, so the plus
        // handle must not be used after it.
        board->Update();
        EXPECT_EQ(board->GetEffectCount(), 0);
        EXPECT_EQ(g_Renderer->GetSpriteCount(), spritesBefore);
    }
}

TEST_F(BoardEffectsTest, RoundRingPopsAtOnceAndGrowsAboutItsCentre) {
    auto board = MakeLayoutBoard(16, false);
    auto& audio = engine_.GetAudio();
    // Drops whatever was recorded while the board was built, so the count below holds only what
    // DrawRoundFX plays, before any tick.
    audio.ClearRecords();
    board->DrawRoundFX({300, 200}, 3, 0, true);
    ASSERT_EQ(board->GetEffectCount(), 1);
    const SpriteHandle ring = board->GetEffectSprites(0)[0];
    EXPECT_EQ(ImagePath(ring), "Data/Images/RoundFX.png");
    // 268 and 168 are the centre minus 32, half of a 64 px image.
    EXPECT_EQ(g_Renderer->GetSprite(ring).x, 268);
    EXPECT_EQ(g_Renderer->GetSprite(ring).y, 168);
    int plays = 0;
    for (const auto& record : audio.GetRecords())
        plays += record.call == platform::RecordingAudioBackend::Call::PlaySound;
    EXPECT_EQ(plays, 1);
    const auto* grow = dynamic_cast<const GrowAndVanish*>(board->GetEffect(0));
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(grow->GetDuration(), 19);

    board->DrawRoundFX({300, 200}, 3, 0, false);
    audio.ClearRecords();
    // 25 ticks are enough for both rings to run their 19 and be reaped.
    for (int tick = 0; tick < 25; ++tick) board->Update();
    EXPECT_EQ(board->GetEffectCount(), 0);
}

TEST_F(BoardEffectsTest, MatchesOfOnePlacementShowFiveTicksApart) {
    auto board = MakeLayoutBoard(16, false);
    // Tile sides are given as north, east, south, west. The two neighbours touch only at a corner,
    // so they cannot match each other; the third tile's north 3 meets the upper one's south, and
    // its west 2 the left one's east.
    std::unique_ptr<TileBase> left = std::make_unique<Tile>(1, 2, 1, 1, 0, false);
    std::unique_ptr<TileBase> above = std::make_unique<Tile>(1, 1, 3, 1, 0, false);
    ASSERT_TRUE(board->PlaceTile(left, 1, 2, false, nullptr));
    ASSERT_TRUE(board->PlaceTile(above, 2, 1, false, nullptr));
    std::unique_ptr<TileBase> tile = std::make_unique<Tile>(3, 1, 1, 2, 0, false);
    bool matched = false;
    ASSERT_TRUE(board->PlaceTile(tile, 2, 2, true, &matched));
    EXPECT_TRUE(matched);
    EXPECT_EQ(board->TakeStacksPoints(), 2 + 4);
    // A ring and a pop-up per match: north first, then west.
    ASSERT_EQ(board->GetEffectCount(), 4);
    // Effects alternate ring and pop-up, so the rings are at 0 and 2.
    const SpriteHandle firstRing = board->GetEffectSprites(0)[0];
    const SpriteHandle secondRing = board->GetEffectSprites(2)[0];
    EXPECT_EQ(g_Renderer->GetSprite(firstRing).alpha, 0);
    // After four ticks only the first ring may show; two more take the count to six, past the
    // five-tick gap.
    for (int tick = 0; tick < 4; ++tick) board->Update();
    EXPECT_GT(g_Renderer->GetSprite(firstRing).alpha, 0);
    EXPECT_EQ(g_Renderer->GetSprite(secondRing).alpha, 0);
    board->Update();
    board->Update();
    EXPECT_GT(g_Renderer->GetSprite(secondRing).alpha, 0);
}

TEST_F(BoardEffectsTest, RebuildingWithResolveRingsAtOnceAndClearsTheWalls) {
    // A well with coloured walls: a tile against the left wall in the wall's
    // colour pairs off with it.
    auto well = MakeWell(7, 3, 1, 2, 3);
    // The walls are floor 1, left 2, right 3. Only the tile's west side, 2, faces its own colour;
    // its south side, 3, faces the floor's 1.
    std::unique_ptr<TileBase> tile = std::make_unique<Tile>(1, 1, 3, 2, 0, false);
    ASSERT_TRUE(well->PlaceTile(tile, 1, 8, false, nullptr));
    well->RebuildEdgeArray(true);
    // The wall facing its own colour went blank first, and then paired off
    // with the tile's side; the floor of another colour stays apart.
    EXPECT_EQ(well->GetEdge(0, 8, 1), 0);
    EXPECT_EQ(well->GetEdge(1, 8, 3), 0);
    EXPECT_EQ(well->GetEdge(1, 9, 0), 1);
    EXPECT_EQ(well->GetEdge(1, 8, 2), 3);
    EXPECT_EQ(well->TakeStacksPoints(), 1);
    ASSERT_EQ(well->GetEffectCount(), 2);
    EXPECT_EQ(g_Renderer->GetSprite(well->GetEffectSprites(0)[0]).alpha, 255) << "rebuild rings show at once";
    std::vector<int> sides;
    // The pairing also reaches the tile itself: its west side goes from 2 to 0 and the other three
    // stay.
    well->GetTile(0)->GetSides(sides);
    EXPECT_EQ(sides, (std::vector<int>{1, 1, 3, 0}));
}

// No Update runs here, so effects must be removable before their first tick. The sprite count
// shows that their sprites go with them.
TEST_F(BoardEffectsTest, ClearEffectsDeletesEveryBoardEffect) {
    auto board = MakeLayoutBoard(16, false);
    const int before = g_Renderer->GetSpriteCount();
    board->DrawBonus(125, {100, 100}, 1, 0, "");
    board->DrawRoundFX({100, 100}, 1, 3, false);
    EXPECT_TRUE(board->IsEffectRunning());
    board->ClearEffects();
    EXPECT_FALSE(board->IsEffectRunning());
    EXPECT_EQ(board->GetEffectCount(), 0);
    EXPECT_EQ(g_Renderer->GetSpriteCount(), before);
}
