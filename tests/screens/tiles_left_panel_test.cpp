/*
 * Steps the tiles-left panel, its five count markers and its two falling messages tick by tick,
 * and checks them through sprite position, alpha, scale and draw order. A showing call starts a
 * timeline and each Update moves it on by one tick, 115 in all for the panel and 105 for a
 * message. The stepping helpers let a test stop at an exact tick and then measure how much is
 * left. The last two tests build their own panel, because the renderer or the picture files have
 * to be absent before it is constructed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/tiles_left_panel.h"
#include "tests/screens/panel_fixture.h"

namespace {

class TilesLeftPanelTest : public PanelTest {
protected:
    TilesLeftPanelTest() : panel(552, 718) {}

    // Updates until nothing is animating; the number of updates.
    int RunOut() {
        int ticks = 0;
        // The cap of 1000 turns a timeline that never ends into a wrong count instead of a hung
        // test run.
        while (panel.IsAnimating() && ticks < 1000) {
            panel.Update();
            ++ticks;
        }
        return ticks;
    }
    // Steps a fixed number of ticks whether or not anything is animating, so the tick numbers in a
    // test add up from the showing call.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            panel.Update();
        }
    }

    TilesLeftPanel panel;
};

TEST_F(TilesLeftPanelTest, EverythingStartsHiddenInItsPlace) {
    EXPECT_EQ(panel.GetAnchor(), (Point{552, 718}));
    EXPECT_EQ(Position(panel.GetPanelImage()), (Point{341, 683}));
    for (int n = 1; n <= 5; ++n) {
        // All five markers share one spot, so alpha alone decides which count is seen.
        EXPECT_EQ(Position(panel.GetMarkerImage(n)), (Point{357, 700}));
        EXPECT_EQ(Alpha(panel.GetMarkerImage(n)), 0);
        EXPECT_EQ(engine.GetRenderer().GetTexturePath(Sprite(panel.GetMarkerImage(n)).textureIndex),
                  "Data/Images/" + std::to_string(n) + "c0.png");
    }
    EXPECT_EQ(Position(panel.GetCaptureTimeImage()), (Point{393, 319}));
    EXPECT_EQ(Position(panel.GetNoMonsterImage()), (Point{297, 318}));
    EXPECT_EQ(Alpha(panel.GetPanelImage()), 0);
    EXPECT_EQ(Alpha(panel.GetCaptureTimeImage()), 0);
    EXPECT_EQ(Alpha(panel.GetNoMonsterImage()), 0);
    EXPECT_FALSE(panel.IsAnimating());
}

TEST_F(TilesLeftPanelTest, TheTilesLeftPanelPopsInStaysThenClimbsAwayInOneHundredAndFifteenTicks) {
    panel.Show(4);
    EXPECT_TRUE(panel.IsAnimating());
    Run(20);
    EXPECT_EQ(Alpha(panel.GetPanelImage()), 255);
    EXPECT_EQ(Alpha(panel.GetMarkerImage(4)), 255);
    EXPECT_EQ(Sprite(panel.GetMarkerImage(4)).scaleX, 1.0f);
    EXPECT_EQ(Alpha(panel.GetMarkerImage(3)), 0);
    Run(74);  // still at rest through tick 94
    EXPECT_EQ(Position(panel.GetPanelImage()), (Point{341, 683}));
    EXPECT_EQ(Position(panel.GetMarkerImage(4)), (Point{357, 700}));
    Run(1);  // the climb begins on tick 95, digit and panel together
    EXPECT_EQ(Position(panel.GetPanelImage()), (Point{341, 681}));
    EXPECT_EQ(Position(panel.GetMarkerImage(4)), (Point{357, 698}));
    // Tick 95 has just passed; 19 more reach tick 114, the last one on which the panel still
    // animates.
    Run(19);
    EXPECT_TRUE(panel.IsAnimating());
    Run(1);
    EXPECT_FALSE(panel.IsAnimating()) << "ends on tick 115";
    EXPECT_EQ(Alpha(panel.GetPanelImage()), 0);
    EXPECT_EQ(Alpha(panel.GetMarkerImage(4)), 0);
    // The climb is 2 pixels a tick over ticks 95 to 115, which makes 21 ticks and 42 pixels. The
    // panel keeps this raised place when it ends, so the next Show has to put it back.
    EXPECT_EQ(Position(panel.GetPanelImage()), (Point{341, 683 - 42}));
    EXPECT_TRUE(panel.GetPanelGroup()->HasNoEffect());
    EXPECT_TRUE(panel.GetMarkerGroup(4)->HasNoEffect());
}

TEST_F(TilesLeftPanelTest, ANewCountRestartsThePanelAtOnceFromItsPlace) {
    panel.Show(4);
    // Tick 100 is six ticks into the climb, so the panel stands 12 pixels up, at 671. Only then
    // can the checks below tell a reset from a panel that never moved.
    Run(100);  // climbing
    ASSERT_LT(Position(panel.GetPanelImage()).y, 683);
    panel.Show(3);
    EXPECT_EQ(Alpha(panel.GetMarkerImage(4)), 0) << "the 4 vanishes at once";
    EXPECT_EQ(Alpha(panel.GetPanelImage()), 0) << "the panel fades in again from nothing";
    EXPECT_EQ(Position(panel.GetPanelImage()), (Point{341, 683}));
    EXPECT_EQ(Position(panel.GetMarkerImage(4)), (Point{357, 700}));
    EXPECT_TRUE(panel.GetMarkerGroup(4)->HasNoEffect());
    EXPECT_TRUE(panel.GetMarkerGroup(3)->IsEffectRunning());
    // Panel then digits over everything else.
    EXPECT_EQ(engine.GetRenderer().GetDrawOrder().back(), panel.GetMarkerImage(5));
    // The full length, not the 15 ticks left of the first showing.
    EXPECT_EQ(RunOut(), 115);
}

TEST_F(TilesLeftPanelTest, CountsOutsideOneToFiveChangeNothingNotEvenPlaces) {
    panel.Show(2);
    Run(100);
    const Point climbed = Position(panel.GetPanelImage());
    // A copy, not a reference, so a reordering by one of the refused calls would be noticed.
    const auto order = engine.GetRenderer().GetDrawOrder();
    for (const int n : {0, 6, -1, -1000}) {
        panel.Show(n);
        EXPECT_EQ(Position(panel.GetPanelImage()), climbed) << n;
        EXPECT_EQ(engine.GetRenderer().GetDrawOrder(), order) << n;
        EXPECT_TRUE(panel.GetMarkerGroup(2)->IsEffectRunning()) << n;
    }
    // 115 less the 100 ticks already run: the refused calls neither restarted nor stretched the
    // showing.
    EXPECT_EQ(RunOut(), 15);
}

TEST_F(TilesLeftPanelTest, EachMessageFallsInStaysAndIsGoneAfterOneHundredAndFiveTicks) {
    struct Case {
        const char* name;
        std::function<void(TilesLeftPanel&)> show;
        std::function<SpriteHandle(const TilesLeftPanel&)> image;
        Point spot;
    };
    const std::vector<Case> cases{
        {"capture time",
         [](TilesLeftPanel& p) { p.ShowCaptureTime("", ""); },
         [](const TilesLeftPanel& p) { return p.GetCaptureTimeImage(); },
         {393, 319}},
        {"no monster",
         [](TilesLeftPanel& p) { p.ShowNoMonsterToCapture("", "Failure"); },
         [](const TilesLeftPanel& p) { return p.GetNoMonsterImage(); },
         {297, 318}},
    };
    // Both cases use the same panel. Each has to run out before the next begins, or RunOut would
    // count the longer of two overlapping timelines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(panel);
        const SpriteHandle image = c.image(panel);
        EXPECT_EQ(engine.GetRenderer().GetDrawOrder().back(), image);
        // After one update the message is opaque but over five times its size; nine more bring it
        // down to scale 1. Ten of the 105 ticks are then spent, which is why RunOut finds 95.
        panel.Update();
        EXPECT_EQ(Alpha(image), 255);
        EXPECT_GT(Sprite(image).scaleX, 5.0f);
        Run(9);
        EXPECT_EQ(Sprite(image).scaleX, 1.0f);
        EXPECT_EQ(Position(image), c.spot);
        EXPECT_EQ(RunOut(), 95);
        EXPECT_EQ(Alpha(image), 0);
        // A second showing starts again from the fixed place.
        c.show(panel);
        EXPECT_EQ(Position(image), c.spot);
        EXPECT_EQ(RunOut(), 105);
        EXPECT_EQ(Alpha(panel.GetPanelImage()), 0) << "the messages leave the panel alone";
    }
}

TEST_F(TilesLeftPanelTest, AShowingMessageStaysAboveSpritesMadeAfterIt) {
    panel.ShowCaptureTime("", "");
    Run(5);
    // This picture is made after the showing call has set the draw order, so raising the message
    // once at the start is not enough: Update has to raise it again.
    const SpriteHandle later = engine.GetRenderer().CreatePicture("Data/Images/TilesLeft.png");
    ASSERT_NE(later, 0);
    panel.Update();
    EXPECT_EQ(engine.GetRenderer().GetDrawOrder().back(), panel.GetCaptureTimeImage());
    engine.GetRenderer().DeleteSprite(later);
}

TEST_F(TilesLeftPanelTest, TheMessagesAreIndependentOfEachOtherAndOfThePanel) {
    // On a clock started here, the no-monster message runs from tick 50 to 155 and the
    // capture-time message from 90 to 195. The stops below fall on 115 and 155. At 155 the
    // capture-time message has used 65 of its 105 ticks, which leaves 40.
    panel.Show(5);
    Run(50);
    panel.ShowNoMonsterToCapture("", "");
    Run(40);
    panel.ShowCaptureTime("", "");
    // The panel ends at 115, the no-monster message 105 after its call.
    Run(25);
    EXPECT_TRUE(panel.GetPanelGroup()->HasNoEffect());
    EXPECT_TRUE(panel.IsAnimating());
    Run(40);
    ASSERT_NE(panel.GetNoMonsterImage(), 0);
    EXPECT_EQ(Alpha(panel.GetNoMonsterImage()), 0);
    EXPECT_TRUE(panel.IsAnimating()) << "capture time still showing";
    EXPECT_EQ(RunOut(), 105 - 65);
}

TEST_F(TilesLeftPanelTest, TheSecondSoundOfAMessagePlaysAsItLandsOnTheEighthTick) {
    LoadSound("Failure", 4);
    LoadSound("CaptureTime", 4);
    panel.ShowNoMonsterToCapture("CaptureTime", "Failure");
    std::vector<int> failures;
    std::vector<int> firsts;
    for (int tick = 1; tick <= 105; ++tick) {
        // The play counts are compared around each update, so a sound played by the showing call
        // itself would appear in neither list. A first sound on tick 1 therefore means that it
        // waits for the first update.
        const int before = Plays("Failure");
        const int firstBefore = Plays("CaptureTime");
        panel.Update();
        if (Plays("Failure") != before) {
            failures.push_back(tick);
        }
        if (Plays("CaptureTime") != firstBefore) {
            firsts.push_back(tick);
        }
    }
    EXPECT_EQ(firsts, (std::vector<int>{1}));
    EXPECT_EQ(failures, (std::vector<int>{8}));
}

// A plain TEST, with no fixture to set up a renderer. IsAnimating has to be false here, or code
// that waits for the panel to finish would be held up.
TEST(TilesLeftPanelWithoutRenderer, ShowsNothingAndNeverAnimates) {
    TilesLeftPanel panel(552, 718);
    panel.Show(3);
    panel.ShowCaptureTime("", "");
    panel.ShowNoMonsterToCapture("", "Failure");
    panel.Update();
    EXPECT_FALSE(panel.IsAnimating());
}

class TilesLeftPanelMissingPictures : public MissingPictureTest {};

TEST_F(TilesLeftPanelMissingPictures, MissingPicturesAreLoggedAndTheTimelinesStillEnd) {
    // The files have to go before the panel is built, since its pictures are made in the
    // constructor.
    Remove({"TilesLeft.png", "3c0.png", "CaptureTime.png"});
    TilesLeftPanel panel(552, 718);
    panel.Show(3);
    panel.ShowCaptureTime("", "");
    int ticks = 0;
    while (panel.IsAnimating() && ticks < 1000) {
        panel.Update();
        ++ticks;
    }
    // Both timelines start together, so the longer one, the panel's, sets the count.
    EXPECT_EQ(ticks, 115);
    const std::string log = LogText();
    EXPECT_NE(log.find("Picture missing: Data/Images/TilesLeft.png\n"), std::string::npos);
    EXPECT_NE(log.find("Picture missing: Data/Images/3c0.png\n"), std::string::npos);
    EXPECT_NE(log.find("Picture missing: Data/Images/CaptureTime.png\n"), std::string::npos);
}

}  // namespace
