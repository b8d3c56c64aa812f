#pragma once

// The geometry of the score screen's chart: where each point of the player's
// curve and of the best curve stands, where their labels, values and the
// best name go, and what the line under the chart says. Pure arithmetic on
// the two cumulative curves, so the screen only makes sprites where this
// says.

#include <string_view>
#include <vector>

#include "engine/geometry.h"

// What the line under the chart names and which verdict follows it.
struct LevelLine {
    // The last level won, as a colour of the nine (0 "InfraRed" to 8
    // "UltraViolet") and a step 1 to 4; endless play has no step.
    int colourStep = 0;
    int step = 1;
    bool endless = false;
    // All 36 built-in levels won: "GameFinished.png" in place of the level.
    bool finished = false;
    std::string_view verdictImage;
    // The verdict is centred on this x.
    int verdictCentreX = 512;
};

struct ScoreLabels {
    Point yourScore;
    Point highScore;
    // Where the best value at the player's last level hangs.
    Point bestAtPlayerLevel;
};

class ScoreChart {
public:
    ScoreChart(const std::vector<int>& playerCurve, const std::vector<int>& bestCurve);

    int PlayerCount() const { return static_cast<int>(player_.size()); }
    int BestCount() const { return static_cast<int>(best_.size()); }
    // Entries of the curves; an index past either end reads the nearest
    // entry, an empty curve reads 0, so no read ever leaves a curve.
    int PlayerValue(int index) const;
    int BestValue(int index) const;
    int LastPlayerValue() const { return PlayerValue(PlayerCount() - 1); }
    int LastBestValue() const { return BestValue(BestCount() - 1); }
    // The best curve at the player's last level (its own last entry when the
    // player has gone past its end in endless play).
    int BestAtPlayerLevel() const { return BestValue(PlayerCount() - 1); }
    // The totals written beside the two big points: the 36-level total once
    // a curve has gone on into endless play.
    int ShownPlayerValue() const;
    int ShownBestValue() const;
    // The score of the endless level won last.
    int EndlessScore() const;
    // The player holds the record: the hub then sends zeros of the player's
    // length as the best curve.
    bool IsPlayerOnTop() const;

    // Pixels above the base line for a value: 300 for the largest value of
    // both curves.
    int Height(int value) const;
    static int PointX(int index);
    // Top-left of a small (24 pixels) or big (40 pixels) point's image.
    Point SmallPoint(int index, int value) const;
    Point BigPoint(int index, int value) const;
    Point PlayerBigPoint() const { return BigPoint(PlayerCount() - 1, LastPlayerValue()); }
    Point BestBigPoint() const { return BigPoint(BestCount() - 1, LastBestValue()); }

    ScoreLabels PlaceLabels() const;
    // The first digit of a value of `digits` size hung on its label: above
    // the label when the label stands above the curve's big point, else
    // below it.
    static Point ValueOnLabel(Point label, Size digits, int bigPointTop);
    // The best value at the player's last level, kept clear of the HighScore
    // label when both sit on the same side.
    Point ValueAtPlayerLevel(const ScoreLabels& labels, Size digits) const;
    // Whether that third value is shown at all.
    bool ShowsValueAtPlayerLevel() const;
    // The frame behind a value whose first digit is at `value`.
    static Point ValueFrame(Point value, Size digits);
    // The best name's first letter and its frame, beside the big point of
    // the record holder.
    Point NamePosition(Size name) const;
    static Point NameFrame(Point name, Size size);

    LevelLine DescribeLevelLine() const;
    // The top-left of "YourLastLevelWas.png", the start of the level line,
    // for the colour's fixed width.
    Point LevelLineStart(const LevelLine& line) const;

private:
    std::vector<int> player_;
    std::vector<int> best_;
    int largest_ = 1;
};

// The nine colour names of the level steps and their fixed layout widths.
std::string_view ColourStepName(int colourStep);
int ColourStepWidth(int colourStep);
