/*
 * Drives a tutorial pop-up tick by tick against a headless engine and reads the result back from
 * the renderer's sprite records. The fixture builds a pop-up, counts its updates and fetches the
 * card's and the hint's sprites by handle, so the tests can state what is visible after an exact
 * number of updates. Inputs are sent between updates, and their effect is looked for on later
 * ticks. The remaining tests cover sprite removal, a pop-up that has no card image or no renderer,
 * and the order of an animation order's constructor arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "screens/animation_order.h"
#include "screens/tuto_pop_up.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr const char* kCard = "Data/Images/TutoPopUpPuzzleFirst.png";

// Members are destroyed in reverse order, so the pop-up goes before the engine whose renderer
// holds its sprites. Keep `popUp` declared after `engine`.
class TutoPopUpTest : public ::testing::Test {
protected:
    // A card made on tick 0 and updated up to and including `tick`.
    void RunTo(int tick) {
        // Time only runs forward: a tick already reached does nothing, and a test has to call Make
        // to start again from 0.
        while (tick_ < tick) {
            ++tick_;
            popUp->Update();
        }
    }
    void Make(bool spaceBarHint = false, bool offsetHint = false) {
        // The new pop-up is built before the assignment destroys the old one, so in the looping
        // tests two of them exist for a moment.
        popUp = std::make_unique<TutoPopUp>(kCard, 300, 200, spaceBarHint, offsetHint);
        tick_ = 0;
    }
    const SpriteRecord& Card() { return engine.GetRenderer().GetSprite(popUp->GetCardSprite()); }
    const SpriteRecord& Hint() { return engine.GetRenderer().GetSprite(popUp->GetHintSprite()); }

    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<TutoPopUp> popUp;
    int tick_ = 0;
};

// The timeline: fade-in over updates 1 to 10, the shown count from update 11 on (tick minus 10), a
// click accepted at tick 90, fade-out over updates 91 to 110, finished at 111.
TEST_F(TutoPopUpTest, CardFadesInAndTakesAClickOnlyAfterEightyTicksFullyShown) {
    Make();
    ASSERT_NE(popUp->GetCardSprite(), 0);
    EXPECT_EQ(Card().x, 300);
    EXPECT_EQ(Card().y, 200);
    EXPECT_EQ(Card().alpha, 0);
    RunTo(10);
    EXPECT_EQ(Card().alpha, 255);
    EXPECT_EQ(popUp->GetShownTicks(), 0);
    RunTo(11);
    EXPECT_EQ(popUp->GetShownTicks(), 1);

    // Shown for 40 ticks: not yet, and not remembered.
    RunTo(50);
    popUp->OnLButtonUp(0, 1, 1);
    RunTo(89);
    // At tick 89 the card has been shown for 79 ticks, one short of the eighty it needs.
    popUp->OnLButtonUp(0, 1, 1);
    RunTo(90);
    // One more update has passed since the early click, so a remembered click would already have
    // started the fade and lowered the alpha.
    EXPECT_EQ(Card().alpha, 255);
    EXPECT_EQ(popUp->GetShownTicks(), 80);
    EXPECT_FALSE(popUp->IsFinished());

    popUp->OnLButtonUp(0, 1, 1);
    RunTo(91);  // the fade-out starts on the next update
    EXPECT_LT(Card().alpha, 255);
    RunTo(110);
    EXPECT_EQ(Card().alpha, 0);
    // Full transparency is not yet the end: the pop-up reports it one update later.
    EXPECT_FALSE(popUp->IsFinished());
    RunTo(111);
    EXPECT_TRUE(popUp->IsFinished());
}

TEST_F(TutoPopUpTest, AClickOrASpaceReleaseClosesEitherKindOfCardAndNothingElseDoes) {
    struct Input {
        const char* name;
        std::function<void(TutoPopUp&)> send;
        bool closes;
    };
    const std::vector<Input> inputs = {
        {"left button up", [](TutoPopUp& p) { p.OnLButtonUp(0, 5, 5); }, true},
        {"space up", [](TutoPopUp& p) { p.OnKeyUp(32, 1, 0); }, true},
        {"space down", [](TutoPopUp& p) { p.OnKeyDown(32, 1, 0); }, false},
        {"escape up", [](TutoPopUp& p) { p.OnKeyUp(27, 1, 0); }, false},
        {"left button down", [](TutoPopUp& p) { p.OnLButtonDown(0, 5, 5); }, false},
        {"right button up", [](TutoPopUp& p) { p.OnRButtonUp(0, 5, 5); }, false},
        {"right button down", [](TutoPopUp& p) { p.OnRButtonDown(0, 5, 5); }, false},
        {"double click", [](TutoPopUp& p) { p.OnLButtonDblClk(0, 5, 5); }, false},
        {"mouse move", [](TutoPopUp& p) { p.OnMouseMove(0, 5, 5); }, false},
    };
    for (bool spaceBarHint : {false, true}) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(input.name) + (spaceBarHint ? ", space-bar hint" : ", click hint"));
            Make(spaceBarHint);
            // Tick 90 is the first at which a click counts, so an input that fails to close the
            // card fails for its kind and not for coming too early.
            RunTo(90);
            input.send(*popUp);
            // A card closed at tick 90 is finished by 111. Running on to 120 leaves a margin and
            // also shows that an ignored input does not close the card late.
            RunTo(120);
            EXPECT_EQ(popUp->IsFinished(), input.closes);
        }
    }
}

TEST_F(TutoPopUpTest, HintSitsUnderTheCardOrAtItsOffsetAndShowsFromTickFiftyToTheEnd) {
    struct Case {
        bool spaceBarHint;
        bool offsetHint;
        const char* image;
        int x;
        int y;
    };
    // With the card at (300, 200) the plain hint is 115 pixels lower, at (300, 315), and the
    // offset one 65 to the right and 244 lower, at (365, 444). The image depends on the first flag
    // alone, the position on the second alone.
    const std::vector<Case> cases = {
        {false, false, "Data/Images/LeftClickTutoPopUp.png", 300, 315},
        {false, true, "Data/Images/LeftClickTutoPopUp.png", 365, 444},
        {true, false, "Data/Images/SpaceBarTutoPopUp.png", 300, 315},
        {true, true, "Data/Images/SpaceBarTutoPopUp.png", 365, 444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + (c.offsetHint ? " offset" : ""));
        Make(c.spaceBarHint, c.offsetHint);
        ASSERT_NE(popUp->GetHintSprite(), 0);
        EXPECT_EQ(engine.GetRenderer().GetTexturePath(Hint().textureIndex), c.image);
        EXPECT_EQ(Hint().x, c.x);
        EXPECT_EQ(Hint().y, c.y);
        RunTo(50);
        EXPECT_EQ(Hint().alpha, 0);
        RunTo(60);
        EXPECT_EQ(Hint().alpha, 255);
        // It breathes from then on, and does not fade with the card.
        bool scaled = false;
        // One tick with a scale other than 1 is enough. Every tick is looked at because a
        // breathing sprite may pass through its normal size on the one tick a single check would
        // pick.
        for (int tick = 61; tick <= 90; ++tick) {
            RunTo(tick);
            scaled = scaled || Hint().scaleX != 1.0f;
        }
        popUp->OnLButtonUp(0, 0, 0);
        // The card is fully transparent by tick 110, so a hint that shared its fade would fail
        // within this range.
        for (int tick = 91; tick <= 111; ++tick) {
            RunTo(tick);
            EXPECT_EQ(Hint().alpha, 255);
        }
        EXPECT_TRUE(scaled);
        EXPECT_TRUE(popUp->IsFinished());
    }
}

TEST_F(TutoPopUpTest, DeletingTheCardRemovesBothSprites) {
    // Counted first so that the test measures only what the pop-up adds: one sprite for the card
    // and one for the hint.
    const int before = engine.GetRenderer().GetSpriteCount();
    Make();
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), before + 2);
    popUp.reset();
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), before);
}

TEST_F(TutoPopUpTest, WithoutACardThePopUpIsFinishedAtOnce) {
    popUp = std::make_unique<TutoPopUp>("Data/Images/NoSuchCard.png", 0, 0, false, false);
    EXPECT_TRUE(popUp->IsFinished());
    popUp->Update();
    popUp->OnLButtonUp(0, 0, 0);
    EXPECT_TRUE(popUp->IsFinished());
    // The hint is not made either when the card's image cannot be had.
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), 0);
    popUp.reset();

    // The global pointer is put back by hand. The checks in between are EXPECTs, which do not
    // leave the test on failure, so the last line is still reached, and `withoutRenderer` is
    // destroyed after it, with the renderer in place again.
    Renderer* renderer = g_Renderer;
    g_Renderer = nullptr;
    TutoPopUp withoutRenderer(kCard, 0, 0, true, false);
    EXPECT_TRUE(withoutRenderer.IsFinished());
    withoutRenderer.Update();
    g_Renderer = renderer;
}

TEST(AnimationOrderTest, DefaultsAndTheConstructorsOrderOfValues) {
    const AnimationOrder none;
    EXPECT_EQ(none.kind, "");
    EXPECT_EQ(none.speed, 1);
    EXPECT_EQ(none.cellX, 0);
    EXPECT_EQ(none.cellY, 0);
    EXPECT_EQ(none.targetX, 0);
    EXPECT_EQ(none.targetY, 0);

    // The cell comes before the target pixel.
    const AnimationOrder move("SimpleTranslation", 3, 4, 256, 128, 7);
    // The five numbers all differ, so two swapped arguments cannot go unnoticed.
    EXPECT_EQ(move.kind, "SimpleTranslation");
    EXPECT_EQ(move.cellX, 3);
    EXPECT_EQ(move.cellY, 4);
    EXPECT_EQ(move.targetX, 256);
    EXPECT_EQ(move.targetY, 128);
    EXPECT_EQ(move.speed, 7);
}

}  // namespace
