#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "flow/reference_curve.h"
#include "flow/score_chart.h"

namespace {

// Puzzle scores 1000, 1200, 800, 1100, 900, 1000 for the first six levels.
const std::vector<int> kSixLevels = {1000, 2200, 3000, 4100, 5000, 6000};

// 1000 a level, then `last` as the total after `count` levels.
std::vector<int> CurveEndingAt(int count, int last) {
    std::vector<int> curve;
    for (int i = 0; i + 1 < count; ++i) {
        curve.push_back(1000 * (i + 1));
    }
    curve.push_back(last);
    return curve;
}

TEST(ReferenceCurve, ThirtySixCumulativeValuesPerMode) {
    const std::vector<int> puzzle = ReferenceCurve(ScoreType::Puzzle);
    ASSERT_EQ(puzzle.size(), 36u);
    EXPECT_EQ(puzzle.front(), 1046);
    EXPECT_EQ(puzzle[5], 6119);
    EXPECT_EQ(puzzle.back(), 36016);
    EXPECT_EQ(ReferenceCurve(ScoreType::Stacks).back(), 47319);
    EXPECT_EQ(ReferenceCurve(ScoreType::Monsters)[15], 19042);
    EXPECT_EQ(ReferenceCurve(ScoreType::TimedPuzzle).front(), 925);
    EXPECT_EQ(ReferenceCurve(ScoreType::TimedMonsters).back(), 42772);
    for (const ScoreType type : {ScoreType::Puzzle, ScoreType::Stacks, ScoreType::Monsters, ScoreType::TimedPuzzle,
                                 ScoreType::TimedMonsters}) {
        const std::vector<int> curve = ReferenceCurve(type);
        for (std::size_t i = 1; i < curve.size(); ++i) {
            EXPECT_GT(curve[i], curve[i - 1]) << static_cast<int>(type) << " at " << i;
        }
    }
    const std::vector<int> other = ReferenceCurve(static_cast<ScoreType>(9));
    ASSERT_EQ(other.size(), 36u);
    EXPECT_EQ(other.front(), 1000);
    EXPECT_EQ(other.back(), 36000);
}

TEST(ScoreChart, SixPuzzleLevelsBelowTheReference) {
    const ScoreChart chart(kSixLevels, ReferenceCurve(ScoreType::Puzzle));
    const std::vector<int> xs = {184, 202, 221, 240, 259, 277};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ScoreChart::PointX(i), xs[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(ScoreChart::PointX(35), 840);
    EXPECT_EQ(chart.Height(6000), 49);
    EXPECT_EQ(chart.Height(36016), 300);
    EXPECT_EQ(chart.SmallPoint(0, 1000), (Point{172, 433}));
    EXPECT_EQ(chart.PlayerBigPoint(), (Point{257, 384}));
    EXPECT_EQ(chart.BestBigPoint(), (Point{820, 133}));
    EXPECT_FALSE(chart.IsPlayerOnTop());

    const ScoreLabels labels = chart.PlaceLabels();
    EXPECT_EQ(labels.yourScore, (Point{177, 427}));
    EXPECT_EQ(labels.highScore, (Point{742, 83}));
    EXPECT_EQ(labels.bestAtPlayerLevel, (Point{179, 378}));
    // Four and five digits at half size: 40 or 50 by 18.
    EXPECT_EQ(ScoreChart::ValueOnLabel(labels.yourScore, {40, 18}, chart.PlayerBigPoint().y), (Point{255, 475}));
    EXPECT_EQ(ScoreChart::ValueOnLabel(labels.highScore, {50, 18}, chart.BestBigPoint().y), (Point{815, 55}));
    ASSERT_TRUE(chart.ShowsValueAtPlayerLevel());
    const Point there = chart.ValueAtPlayerLevel(labels, {40, 18});
    EXPECT_EQ(there, (Point{257, 350}));
    EXPECT_EQ(ScoreChart::ValueFrame(there, {40, 18}), (Point{178, 325}));
    // Right of the best's point at the chart's end the name would leave the
    // panel (its frame would reach x 990): it stands left of the point, its
    // frame ending 4 px before it.
    EXPECT_EQ(chart.BestBigPoint().x, 820);
    EXPECT_EQ(chart.NamePosition({50, 15}), (Point{707, 146}));
    EXPECT_EQ(ScoreChart::NameFrame({707, 146}, {50, 15}), (Point{648, 135}));
    EXPECT_EQ(chart.ShownPlayerValue(), 6000);
    EXPECT_EQ(chart.ShownBestValue(), 36016);

    const LevelLine line = chart.DescribeLevelLine();
    EXPECT_EQ(ColourStepName(line.colourStep), "Red");
    EXPECT_EQ(line.step, 2);
    EXPECT_FALSE(line.endless);
    EXPECT_FALSE(line.finished);
    EXPECT_EQ(chart.LevelLineStart(line), (Point{329, 527}));
    // 6000 against the reference's 6119 after six levels.
    EXPECT_EQ(line.verdictImage, "Data/Images/SlightlyBelow.png");
    EXPECT_EQ(line.verdictCentreX, 512);
}

TEST(ScoreChart, NearTheRightEndThePlayersLabelMakesWayForTheRecord) {
    struct Case {
        const char* name;
        int last;  // the player's total after 35 levels (the reference's: 35153)
        Point yourScore;
        Point highScore;
        Point bestAtPlayerLevel;
        Point valueThere;  // 5 digits: 50 by 18
    };
    const std::vector<Case> cases = {
        // Above the reference's 35th value: up 45, then pushed 200 left of
        // the HighScore label and 30 down; the third value hangs below its anchor.
        {"just above", 35200, {542, 123}, {742, 83}, {723, 136}, {796, 184}},
        // Below it: the label stays, and the third value, above its anchor,
        // would touch the HighScore label, so it moves 70 left and 30 down.
        {"just below", 35000, {721, 185}, {742, 83}, {723, 136}, {726, 138}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScoreChart chart(CurveEndingAt(35, c.last), ReferenceCurve(ScoreType::Puzzle));
        const ScoreLabels labels = chart.PlaceLabels();
        EXPECT_EQ(labels.yourScore, c.yourScore);
        EXPECT_EQ(labels.highScore, c.highScore);
        EXPECT_EQ(labels.bestAtPlayerLevel, c.bestAtPlayerLevel);
        ASSERT_TRUE(chart.ShowsValueAtPlayerLevel());
        EXPECT_EQ(chart.ValueAtPlayerLevel(labels, {50, 18}), c.valueThere);
    }
}

TEST(ScoreChart, ARecordOfThePlayersOwnIsShownBesideThePlayersPoint) {
    for (const int np : {36, 37}) {
        SCOPED_TRACE(np);
        const std::vector<int> player = CurveEndingAt(np, 40000);
        const ScoreChart chart(player, std::vector<int>(player.size(), 0));
        EXPECT_TRUE(chart.IsPlayerOnTop());
        EXPECT_FALSE(chart.ShowsValueAtPlayerLevel());
        const Point big = chart.PlayerBigPoint();
        EXPECT_EQ(big, (Point{ScoreChart::PointX(np - 1) - 20, 133}));
        // At the chart's end the name goes left of the point, inside the panel.
        EXPECT_EQ(chart.NamePosition({40, 20}), (Point{big.x - 4 - 84 - 20, big.y + 10}));
        EXPECT_EQ(chart.DescribeLevelLine().verdictImage,
                  np == 36 ? "Data/Images/NewHighScore.png" : "Data/Images/BestScoreInfinite.png");
    }
}

TEST(ScoreChart, AnEndlessWinAgainstAThirtySixPointCurveReadsNothingPastItsEnd) {
    // 36 built-in levels at 900, then 1234 on an endless level.
    std::vector<int> player;
    for (int i = 0; i < 36; ++i) {
        player.push_back(900 * (i + 1));
    }
    player.push_back(player.back() + 1234);
    const std::vector<int> best = ReferenceCurve(ScoreType::Puzzle);
    const ScoreChart chart(player, best);
    EXPECT_FALSE(chart.IsPlayerOnTop());
    // Where the player has gone past the best curve, its last value stands in.
    EXPECT_EQ(chart.BestAtPlayerLevel(), 36016);
    EXPECT_EQ(chart.ShownPlayerValue(), 32400);
    EXPECT_EQ(chart.EndlessScore(), 1234);
    EXPECT_EQ(chart.PlayerBigPoint().x, 859 - 20);
    const ScoreLabels labels = chart.PlaceLabels();
    EXPECT_EQ(labels.bestAtPlayerLevel, (Point{859 - 98, 128}));
    // 33634 < 36016: below the record, so the HighScore label goes up.
    EXPECT_EQ(labels.highScore, (Point{742, 83}));
    EXPECT_FALSE(chart.ShowsValueAtPlayerLevel());
    const LevelLine line = chart.DescribeLevelLine();
    EXPECT_TRUE(line.endless);
    EXPECT_EQ(ColourStepName(line.colourStep), "UltraViolet");
    EXPECT_EQ(line.verdictImage, "Data/Images/BestScoreInfinite.png");
    EXPECT_EQ(line.verdictCentreX, 462);
    EXPECT_EQ(chart.LevelLineStart(line), (Point{191, 527}));
}

TEST(ScoreChart, VerdictsAtTheEdges) {
    const std::vector<int> reference = ReferenceCurve(ScoreType::Puzzle);
    // Equal to the best at the same level is not below it.
    EXPECT_EQ(ScoreChart({1046}, reference).DescribeLevelLine().verdictImage, "Data/Images/BetterThanHighScore.png");
    EXPECT_EQ(ScoreChart({1045}, reference).DescribeLevelLine().verdictImage, "Data/Images/SlightlyBelow.png");
    // All 36 won below the record, and the record itself.
    const LevelLine finished = ScoreChart(CurveEndingAt(36, 36016), reference).DescribeLevelLine();
    EXPECT_TRUE(finished.finished);
    EXPECT_EQ(finished.verdictImage, "Data/Images/YouCanReset.png");
    EXPECT_EQ(ScoreChart(CurveEndingAt(36, 36017), reference).DescribeLevelLine().verdictImage,
              "Data/Images/NewHighScore.png");
    // The last level of a colour and the first of the next.
    EXPECT_EQ(ScoreChart(CurveEndingAt(4, 100), reference).DescribeLevelLine().step, 4);
    EXPECT_EQ(ScoreChart(CurveEndingAt(33, 100), reference).DescribeLevelLine().colourStep, 8);
}

TEST(ScoreChart, CurvesOfZerosOrEmptyCurvesDrawFlatWithoutDividingByZero) {
    const ScoreChart zeros({0, 0, 0}, std::vector<int>(36, 0));
    EXPECT_EQ(zeros.Height(0), 0);
    EXPECT_EQ(zeros.PlayerBigPoint(), (Point{ScoreChart::PointX(2) - 20, 433}));
    zeros.PlaceLabels();
    const ScoreChart empty({}, {});
    EXPECT_EQ(empty.LastPlayerValue(), 0);
    EXPECT_EQ(empty.BestAtPlayerLevel(), 0);
    EXPECT_EQ(empty.EndlessScore(), 0);
    empty.PlaceLabels();
    EXPECT_EQ(empty.DescribeLevelLine().step, 1);
    // The largest totals still scale within the chart.
    const ScoreChart huge({INT_MAX}, {INT_MAX - 1});
    EXPECT_EQ(huge.Height(INT_MAX), 300);
}

}  // namespace
