/*
 * Checks how a border triangle shows one colour in one of four directions. It keeps four holders,
 * one per direction, each with a grey and a coloured sprite, and only the holder of the current
 * direction is visible. Effects act on the holders as Update runs them, and a quarter turn fades
 * one holder out while the next fades in. Hiding, recolouring and detaching an effect are checked
 * against that picture, and the last test repeats the basics with no renderer at all.
 */
#include "board/border_triangle.h"

#include <cmath>

#include "engine/effects/move_to.h"
#include "engine/effects/quarter_turn_right.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "tests/board/board_fixture.h"

using BorderTriangleTest = BoardTest;

TEST_F(BorderTriangleTest, EastTriangleShowsUprightEastImages) {
    BorderTriangle triangle(4, 1);
    ASSERT_EQ(triangle.GetHolderCount(), 4);
    EXPECT_EQ(ImagePath(triangle.GetGreySprite(1)), "Data/Images/CarreEst0.png");
    EXPECT_EQ(ImagePath(triangle.GetColouredSprite(1)), "Data/Images/CarreEst4.png");
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(triangle.GetHolder(i)->GetAngle(), 270.0f, 0.01f);
        const int alpha = i == 1 ? 255 : 0;
        EXPECT_EQ(g_Renderer->GetSprite(triangle.GetGreySprite(i)).alpha, alpha);
        EXPECT_EQ(g_Renderer->GetSprite(triangle.GetColouredSprite(i)).alpha, alpha);
    }
    // Holder 1's images turned by 90 within a holder at 270: upright.
    const float degrees = g_Renderer->GetSprite(triangle.GetColouredSprite(1)).GetAngle();
    // 90 and 270 add up to a full turn, so the remainder makes a reading of 360 count as 0.
    EXPECT_NEAR(std::fmod(degrees + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(triangle.GetShownColour(), 4);
}

TEST_F(BorderTriangleTest, QuarterTurnRightHandsThePictureOverAndPointsWest) {
    BorderTriangle triangle(2, 0);
    // A quarter turn over 30 ticks is 3 degrees per tick: 15 degrees at tick 5 and 45 at tick 15.
    // The fade is spread over the first 45 degrees, so tick 5 gives 15 / 45, cut down to 33 and
    // 66. Holder alpha runs from 0 to 100, sprite alpha from 0 to 255.
    triangle.SetEffect(std::make_unique<QuarterTurnRight>(30));
    for (int tick = 1; tick <= 5; ++tick) triangle.Update();
    // At 15 degrees a third of the way to holder 3.
    EXPECT_EQ(triangle.GetHolder(3)->GetAlpha(), 33);
    EXPECT_EQ(triangle.GetHolder(0)->GetAlpha(), 66);
    EXPECT_EQ(triangle.GetDirection(), 0);
    for (int tick = 6; tick <= 15; ++tick) triangle.Update();
    EXPECT_EQ(triangle.GetHolder(3)->GetAlpha(), 100);
    EXPECT_EQ(triangle.GetHolder(0)->GetAlpha(), 0);
    EXPECT_EQ(triangle.GetDirection(), 3) << "45 degrees takes the later rule";
    while (triangle.IsEffectRunning()) triangle.Update();
    EXPECT_EQ(triangle.GetDirection(), 3);
}

TEST_F(BorderTriangleTest, HiddenTrianglesStayHiddenWhileTheyTurn) {
    BorderTriangle triangle(2, 2);
    triangle.Hide();
    EXPECT_EQ(triangle.GetShownColour(), 0);
    triangle.SetEffect(std::make_unique<QuarterTurnRight>(30));
    while (triangle.IsEffectRunning()) triangle.Update();
    EXPECT_EQ(triangle.GetShownColour(), 0);
    // The turn is tracked while hidden: direction 2 steps down to 1, so Show brings up holder 1
    // and not the one that was hidden.
    EXPECT_EQ(triangle.GetDirection(), 1);
    triangle.Show();
    EXPECT_EQ(triangle.GetShownColour(), 2);
    EXPECT_EQ(g_Renderer->GetSprite(triangle.GetColouredSprite(1)).alpha, 255);

    BorderTriangle blank(0, 0);
    EXPECT_EQ(blank.GetShownColour(), 0) << "a shown blank triangle reads as blank";
}

TEST_F(BorderTriangleTest, SetColourRebuildsInPlaceAndShows) {
    BorderTriangle triangle(3, 3);
    triangle.SetPosition(100, 40);
    const SpriteHandle before = triangle.GetColouredSprite(3);
    triangle.SetColour(3);
    // Setting the colour it already has keeps the same sprite handle.
    EXPECT_EQ(triangle.GetColouredSprite(3), before);

    triangle.Hide();
    const int sprites = g_Renderer->GetSpriteCount();
    triangle.SetColour(5);
    // The old sprites have to be given back as the new ones are made, otherwise each colour change
    // would raise the count.
    EXPECT_EQ(g_Renderer->GetSpriteCount(), sprites);
    EXPECT_EQ(triangle.GetShownColour(), 5);
    EXPECT_EQ(ImagePath(triangle.GetColouredSprite(3)), "Data/Images/CarreOuest5.png");
    EXPECT_EQ(triangle.GetPosition(), (Point{100, 40}));
    EXPECT_EQ(triangle.GetDirection(), 3);
}

TEST_F(BorderTriangleTest, EffectsRunOnEveryHolderAndAreHandedBack) {
    BorderTriangle triangle(1, 0);
    triangle.SetEffect(std::make_unique<MoveTo>(64, 0, 0, 2));
    EXPECT_TRUE(triangle.IsEffectRunning());
    triangle.Update();
    // Holder 2 is invisible while the triangle points to 0, but it has to move along so that a
    // later turn shows it in the right place.
    EXPECT_EQ(triangle.GetHolder(2)->GetPosition(), triangle.GetPosition());
    EXPECT_NE(triangle.DetachEffect(), nullptr);
    EXPECT_FALSE(triangle.IsEffectRunning());
    EXPECT_EQ(triangle.GetPosition(), (Point{64, 0})) << "detaching applies the final state";
}

TEST(BorderTriangleWithoutRenderer, DropsItsEffectsAndShowsNothing) {
    // A plain TEST sets up no fixture and so no engine. The checks below only mean something while
    // the renderer is null, so the test stops here if one exists.
    ASSERT_EQ(g_Renderer, nullptr);
    BorderTriangle triangle(4, 2);
    triangle.SetEffect(std::make_unique<QuarterTurnRight>(30));
    EXPECT_FALSE(triangle.IsEffectRunning());
    EXPECT_EQ(triangle.DetachEffect(), nullptr);
    EXPECT_EQ(triangle.GetShownColour(), 0);
    EXPECT_EQ(triangle.GetPosition(), (Point{}));
    EXPECT_EQ(triangle.GetDirection(), 2);
}
