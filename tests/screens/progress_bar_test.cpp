/*
 * Checks the progress bar's layout, its animations and the items placed on its steps. Advance
 * moves the bar one step on, lights that step's star and lets reached items pulse, while Update
 * moves the running effects by one tick. Steps count from 1 but the star list from 0, so step n
 * belongs to slot n - 1. Items are taken by kind, but only when the first one reached is of that
 * kind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "screens/progress_bar.h"
#include "tests/screens/panel_fixture.h"

namespace {

class ProgressBarTest : public PanelTest {
protected:
    // Replaces any earlier bar, so one test can try several sizes. 612 is the x the row of stars
    // is centred on.
    void Make(int steps, int colours = 3) { bar = std::make_unique<ProgressBar>(steps, 612, colours); }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            bar->Update();
        }
    }
    // Advances without ticking, so effects start but do not move on. The step must not lie beyond
    // the bar's last one: Advance stops there and the loop would not end.
    void AdvanceTo(int step) {
        while (bar->GetStep() < step) {
            bar->Advance();
        }
    }

    std::unique_ptr<ProgressBar> bar;
};

TEST_F(ProgressBarTest, StarsSitSeventeenPixelsApartCentredOnTheBar) {
    struct Case {
        int steps;
        int firstX;
        int endX;
    };
    // 27 x 17 = 459 is halved to 229.
    for (const Case& c : {Case{20, 442, 765}, Case{48, 204, 1003}, Case{27, 383, 825}, Case{1, 604, 604}}) {
        SCOPED_TRACE(c.steps);
        Make(c.steps);
        EXPECT_EQ(bar->GetFirstStarX(), c.firstX);
        EXPECT_EQ(Position(bar->GetStartMarker()), (Point{c.firstX, 721}));
        EXPECT_EQ(Position(bar->GetEndMarker()), (Point{c.endX, 721}));
        EXPECT_EQ(Alpha(bar->GetEndMarker()), 255);
        ASSERT_EQ(bar->GetStars().size(), static_cast<std::size_t>(c.steps));
        EXPECT_EQ(Position(bar->GetStars().back()), (Point{c.endX, 721}));
        EXPECT_EQ(Position(bar->GetStars()[0]), (Point{c.firstX, 721}));
        EXPECT_EQ(Alpha(bar->GetStars()[0]), 0);
        EXPECT_EQ(bar->GetStepCount(), c.steps);
        EXPECT_EQ(bar->GetStep(), 0);
    }
}

TEST_F(ProgressBarTest, TheBackgroundDropsInShowingColourOne) {
    Make(20);
    const auto& backgrounds = bar->GetBackgrounds();
    // One background per non-zero digit, so digit d is found at index d - 1.
    ASSERT_EQ(backgrounds.size(), 7u);
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        // Colour 1 uses digit 3 here.
        EXPECT_EQ(Alpha(backgrounds[i]), i == 2 ? 255 : 0) << i;
        EXPECT_EQ(Position(backgrounds[i]), (Point{226, -64}));
    }
    EXPECT_EQ(Alpha(bar->GetCentreSprite()), 255);
    EXPECT_TRUE(bar->IsBusy());
    int ticks = 0;
    while (bar->IsBusy() && ticks < 500) {
        bar->Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 500);
    // Index 0 is one of the hidden backgrounds: they all drop together, so that a later colour
    // change needs no move.
    EXPECT_EQ(Position(backgrounds[0]), (Point{226, 704}));
    EXPECT_EQ(Position(bar->GetCentreSprite()), (Point{226, 704}));
}

TEST_F(ProgressBarTest, ALitStarShrinksFromThreeTimesItsSizeToOneInTwentyTicksAboutItsSlot) {
    Make(20);
    bar->Advance();
    const SpriteHandle star = bar->GetStars()[0];
    EXPECT_EQ(Alpha(star), 255);
    EXPECT_EQ(Sprite(star).scaleX, 3.0f);
    for (int tick = 1; tick <= 20; ++tick) {
        bar->Update();
        // Position has to follow scale to keep the centre still. Close to scale 3 the star is
        // about 48 pixels wide, so its left edge lies near 450 - 24 = 426, and it returns to 442
        // at scale 1.
        const float s = Sprite(star).scaleX;
        // The centre of the 16-pixel star stays on its slot's centre, to a pixel.
        const double centreX = Sprite(star).x + 8.0 * s;
        const double centreY = Sprite(star).y + 8.0 * s;
        EXPECT_NEAR(centreX, 442 + 8, 1.0) << tick;
        EXPECT_NEAR(centreY, 721 + 8, 1.0) << tick;
    }
    EXPECT_EQ(Sprite(star).scaleX, 1.0f);
    EXPECT_EQ(Sprite(star).scaleY, 1.0f);
    EXPECT_EQ(Position(star), (Point{442, 721}));
    EXPECT_EQ(Alpha(bar->GetStars()[1]), 0) << "only the reached step is lit";
    EXPECT_EQ(Sprite(bar->GetStars()[1]).scaleX, 3.0f);
}

TEST_F(ProgressBarTest, OnlyTheFirstReachedItemCanBeTakenSoItemsComeInStepOrder) {
    Make(20);
    bar->PlaceGem(8, 1);
    bar->PlaceBomb(9);
    bar->PlaceBlack(12);
    AdvanceTo(5);
    // TakeGem returns the gem's colour, with 0 for none to take. At step 5 no item has been
    // reached.
    EXPECT_EQ(bar->TakeGem(), 0);
    EXPECT_FALSE(bar->TakeBomb());
    EXPECT_FALSE(bar->TakeBlack());
    AdvanceTo(9);
    // Being reached is not enough: the bomb on step 9 has to wait until the gem before it has been
    // taken.
    EXPECT_FALSE(bar->TakeBomb()) << "the gem on step 8 comes first";
    EXPECT_TRUE(bar->HasItem(9));
    EXPECT_EQ(bar->TakeGem(), 1);
    EXPECT_FALSE(bar->HasItem(8));
    // Taking an item clears its sprite handle as well as its kind.
    EXPECT_EQ(bar->GetItemSprite(8), 0);
    EXPECT_EQ(bar->TakeGem(), 0);
    EXPECT_TRUE(bar->TakeBomb());
    EXPECT_FALSE(bar->TakeBlack()) << "step 12 is not reached yet";
    AdvanceTo(12);
    EXPECT_TRUE(bar->TakeBlack());
    EXPECT_FALSE(bar->TakeBlack());
}

TEST_F(ProgressBarTest, PlacingKeepsAnExistingItemAndIgnoresStepsOffTheBar) {
    Make(20);
    bar->PlaceGem(8, 2);
    bar->PlaceBomb(8);
    bar->PlaceBlack(8);
    // The kind of a gem is its colour, so 2 shows that neither the bomb nor the black item
    // replaced it.
    EXPECT_EQ(bar->GetItemKind(8), 2);
    // Valid steps run from 1 to 20 here; these values lie just outside either end, and below zero.
    for (const int step : {0, 21, -1}) {
        bar->PlaceBomb(step);
        EXPECT_FALSE(bar->HasItem(step)) << step;
    }
    EXPECT_FALSE(bar->HasItem(25));
    // Colour 2 uses digit 1; the item sits on its step's slot.
    EXPECT_EQ(engine.GetRenderer().GetTexturePath(Sprite(bar->GetItemSprite(8)).textureIndex),
              "Data/Images/MiniGemme1.png");
    // Step 8 is the eighth slot, seven gaps from the first: 442 + 119 = 561.
    EXPECT_EQ(Position(bar->GetItemSprite(8)), (Point{442 + 7 * 17, 721}));
}

TEST_F(ProgressBarTest, ItemsFadeInThenPulseOnceReached) {
    Make(20);
    bar->PlaceBomb(2);
    bar->PlaceGem(3, 1);
    SpriteGroup* bomb = bar->GetItemGroup(2);
    EXPECT_EQ(Alpha(bar->GetItemSprite(2)), 0);
    // Enough ticks for the fade to finish and be dropped from the group, which leaves it free for
    // a pulse.
    Run(40);
    EXPECT_EQ(Alpha(bar->GetItemSprite(2)), 255);
    EXPECT_TRUE(bomb->HasNoEffect());
    // No Update follows, so the pulse must have been started by Advance itself.
    AdvanceTo(2);
    EXPECT_TRUE(bomb->IsEffectRunning()) << "a reached item pulses";
    EXPECT_TRUE(bar->GetItemGroup(3)->HasNoEffect()) << "not reached yet";
    bar->Advance();
    EXPECT_TRUE(bar->GetItemGroup(3)->IsEffectRunning());
}

TEST_F(ProgressBarTest, AnItemStillFadingInGetsItsPulseAtALaterStep) {
    Make(20);
    bar->PlaceGem(1, 1);
    // The step is reached while the fade still runs. The pulse does not replace the fade, and the
    // fade's end does not start it either; it waits for the next Advance.
    bar->Advance();
    Effect* fade = bar->GetItemGroup(1)->GetEffect();
    ASSERT_NE(fade, nullptr);
    Run(40);
    EXPECT_TRUE(bar->GetItemGroup(1)->HasNoEffect());
    EXPECT_FALSE(bar->IsBusy());
    bar->Advance();
    EXPECT_TRUE(bar->GetItemGroup(1)->IsEffectRunning());
    EXPECT_TRUE(bar->IsBusy());
}

TEST_F(ProgressBarTest, BackgroundsCycleThroughTheColoursOnceStarted) {
    // Colours 1, 2 use the backgrounds of digits 3 and 1.
    Make(20, 2);
    // A long wait before cycling is started shows that time alone does not change the colour.
    Run(300);
    EXPECT_EQ(bar->GetCurrentColour(), 1);
    bar->StartColourCycling();
    // A change takes 128 ticks, after which the new background is fully shown and the old one
    // gone. With two colours the next change leads back to colour 1.
    Run(128);
    EXPECT_EQ(bar->GetCurrentColour(), 2);
    EXPECT_EQ(Alpha(bar->GetBackgrounds()[0]), 255);
    EXPECT_EQ(Alpha(bar->GetBackgrounds()[2]), 0);
    Run(128);
    EXPECT_EQ(bar->GetCurrentColour(), 1);
    EXPECT_EQ(Alpha(bar->GetBackgrounds()[2]), 255);
}

// Without an engine PlaceGem leaves the step empty, while Advance still counts; the fourth call
// stays at 3.
TEST(ProgressBarWithoutRenderer, AdvanceOnlyCountsAndNothingIsPlaced) {
    ProgressBar bar(3, 612, 2);
    bar.PlaceGem(1, 1);
    EXPECT_FALSE(bar.HasItem(1));
    bar.Advance();
    bar.Advance();
    bar.Advance();
    bar.Advance();
    bar.Update();
    EXPECT_EQ(bar.GetStep(), 3) << "never beyond the last step";
    EXPECT_EQ(bar.TakeGem(), 0);
    EXPECT_FALSE(bar.IsBusy());
}

class ProgressBarMissingPictures : public MissingPictureTest {};

TEST_F(ProgressBarMissingPictures, AnItemWhosePictureIsMissingIsStillDealtAndTheBarStillSettles) {
    // Done before the bar is made, so that its stars and centre are already missing when it is
    // built.
    Remove({"MiniBomb.png", "MiniStar.png", "FondProgressBarCentre.png"});
    ProgressBar bar(10, 612, 3);
    bar.PlaceBomb(1);
    EXPECT_TRUE(bar.HasItem(1));
    int ticks = 0;
    // The bar has to come to rest even though the bomb and the stars have no picture to animate.
    while (bar.IsBusy() && ticks < 500) {
        bar.Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 500);
    bar.Advance();
    bar.Update();
    // The bomb is handed out by its step and kind, so gameplay does not depend on its picture
    // being there.
    EXPECT_TRUE(bar.TakeBomb());
    const std::string log = LogText();
    EXPECT_NE(log.find("Picture missing: Data/Images/MiniBomb.png\n"), std::string::npos);
    EXPECT_NE(log.find("Picture missing: Data/Images/MiniStar.png\n"), std::string::npos);
}

}  // namespace
