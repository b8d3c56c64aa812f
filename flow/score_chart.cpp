#include "flow/score_chart.h"

#include <algorithm>
#include <array>

#include "engine/safe_math.h"

namespace {

struct ColourStep {
    std::string_view name;
    int width;
};

constexpr std::array<ColourStep, 9> kColourSteps = {{
    {"InfraRed", 183},
    {"Red", 71},
    {"Orange", 133},
    {"Yellow", 128},
    {"Green", 113},
    {"Blue", 85},
    {"Indigo", 119},
    {"Violet", 120},
    {"UltraViolet", 227},
}};

// The chart's base line, its height and its left edge.
constexpr int kChartHeight = 300;
// The right edge of the score screen's panel (its frame at x 134, 756 wide),
// less the width of its rim's shadow.
constexpr int kScorePanelRight = 886;
// "CadreHighName.png", and the room kept between it and a point on its right.
constexpr int kNameFrameWidth = 168;
constexpr int kNameFrameGap = 4;
constexpr int kChartLeft = 169;
constexpr int kSmallPointBase = 441;
constexpr int kBigPointBase = 433;
// 36 built-in levels; past them a curve goes on into endless play.
constexpr int kBuiltInLevels = 36;
constexpr int kLevelsPerColour = 4;

int ReadClamped(const std::vector<int>& curve, int index) {
    if (curve.empty()) {
        return 0;
    }
    return curve[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(curve.size()) - 1))];
}

}  // namespace

std::string_view ColourStepName(int colourStep) {
    return kColourSteps[static_cast<std::size_t>(std::clamp(colourStep, 0, 8))].name;
}

int ColourStepWidth(int colourStep) {
    return kColourSteps[static_cast<std::size_t>(std::clamp(colourStep, 0, 8))].width;
}

ScoreChart::ScoreChart(const std::vector<int>& playerCurve, const std::vector<int>& bestCurve)
    : player_(playerCurve), best_(bestCurve) {
    int largest = 0;
    for (const int value : player_) {
        largest = std::max(largest, value);
    }
    for (const int value : best_) {
        largest = std::max(largest, value);
    }
    // Two curves of zeros (a roster that lost its scores) still draw: flat.
    largest_ = std::max(largest, 1);
}

int ScoreChart::PlayerValue(int index) const {
    return ReadClamped(player_, index);
}

int ScoreChart::BestValue(int index) const {
    return ReadClamped(best_, index);
}

int ScoreChart::ShownPlayerValue() const {
    return PlayerValue(std::min(PlayerCount(), kBuiltInLevels) - 1);
}

int ScoreChart::ShownBestValue() const {
    return BestValue(std::min(BestCount(), kBuiltInLevels) - 1);
}

int ScoreChart::EndlessScore() const {
    const long long score = static_cast<long long>(LastPlayerValue()) - PlayerValue(PlayerCount() - 2);
    return static_cast<int>(std::clamp<long long>(score, 0, INT_MAX));
}

bool ScoreChart::IsPlayerOnTop() const {
    return !player_.empty() && PlayerCount() == BestCount() && LastPlayerValue() > LastBestValue();
}

int ScoreChart::Height(int value) const {
    return SafeTrunc(static_cast<double>(value) * kChartHeight / largest_);
}

int ScoreChart::PointX(int index) {
    return kChartLeft + (75 * index) / 4 + 15;
}

Point ScoreChart::SmallPoint(int index, int value) const {
    return {PointX(index) - 12, kSmallPointBase - Height(value)};
}

Point ScoreChart::BigPoint(int index, int value) const {
    return {PointX(index) - 20, kBigPointBase - Height(value)};
}

ScoreLabels ScoreChart::PlaceLabels() const {
    const int px = PointX(PlayerCount() - 1);
    const int bx = PointX(BestCount() - 1);
    const int playerLast = LastPlayerValue();
    const int bestLast = LastBestValue();
    const int bestThere = BestAtPlayerLevel();
    const bool belowRecord = playerLast < bestLast;
    const bool belowBestThere = playerLast < bestThere;

    ScoreLabels labels;
    labels.yourScore = {px - 100, 431 - Height(playerLast)};
    labels.highScore = {bx - 98, 428 - Height(bestLast)};
    labels.bestAtPlayerLevel = {px - 98, 428 - Height(bestThere)};

    labels.highScore.y += belowRecord ? -45 : 65;
    labels.yourScore.y += belowBestThere ? 45 : -45;
    // The third value steps out of the way of the player's label.
    const int gap = labels.bestAtPlayerLevel.y - labels.yourScore.y;
    if (gap > -40 && gap < 40) {
        labels.bestAtPlayerLevel.y += gap > 0 ? 50 : -50;
    }
    // Near the right end the player's label would sit on the HighScore label.
    const int beside = labels.yourScore.y - labels.highScore.y;
    if (labels.yourScore.x > labels.highScore.x - 200 && beside > -100 && beside < 100 && belowRecord) {
        labels.yourScore.x = labels.highScore.x - 200;
        labels.yourScore.y += belowBestThere ? -30 : 30;
    }
    return labels;
}

Point ScoreChart::ValueOnLabel(Point label, Size digits, int bigPointTop) {
    const int y = label.y < bigPointTop ? label.y - digits.height - 10 : label.y + 48;
    return {label.x + 98 - digits.width / 2, y};
}

bool ScoreChart::ShowsValueAtPlayerLevel() const {
    return PlayerCount() < BestCount() && LastPlayerValue() < LastBestValue();
}

Point ScoreChart::ValueAtPlayerLevel(const ScoreLabels& labels, Size digits) const {
    const Point anchor = labels.bestAtPlayerLevel;
    const bool labelAbovePoint = labels.yourScore.y < PlayerBigPoint().y;
    Point value = {PointX(PlayerCount() - 1) - digits.width / 2,
                   labelAbovePoint ? anchor.y + 48 : anchor.y - digits.height - 10};
    if (LastPlayerValue() < BestAtPlayerLevel() && labels.highScore.x - 100 < value.x &&
        value.y < labels.highScore.y + 50) {
        value.x -= 70;
        value.y += 30;
    }
    return value;
}

Point ScoreChart::ValueFrame(Point value, Size digits) {
    return {value.x + digits.width / 2 - 99, value.y + digits.height / 2 - 34};
}

Point ScoreChart::NamePosition(Size name) const {
    const Point point = IsPlayerOnTop() ? PlayerBigPoint() : BestBigPoint();
    const Point beside = {point.x + 61, point.y - name.height / 2 + 20};
    // Right of a point near the chart's end the name and its frame would
    // leave the panel (the best's point of a full curve stands at x 820):
    // they go to the point's left instead, the frame clear of the point.
    if (NameFrame(beside, name).x + kNameFrameWidth <= kScorePanelRight) {
        return beside;
    }
    return {point.x - kNameFrameGap - kNameFrameWidth / 2 - name.width / 2, beside.y};
}

Point ScoreChart::NameFrame(Point name, Size size) {
    return {name.x + size.width / 2 - 84, name.y + size.height / 2 - 18};
}

LevelLine ScoreChart::DescribeLevelLine() const {
    // A curve always holds the level just won; an empty one names the first.
    const int np = std::max(PlayerCount(), 1);
    LevelLine line;
    line.colourStep = std::clamp((np - 1) / kLevelsPerColour, 0, 8);
    line.step = (np - 1) % kLevelsPerColour + 1;
    if (np == kBuiltInLevels) {
        line.finished = true;
        line.verdictImage =
            LastPlayerValue() > LastBestValue() ? "Data/Images/NewHighScore.png" : "Data/Images/YouCanReset.png";
        return line;
    }
    if (np > kBuiltInLevels) {
        line.endless = true;
        line.colourStep = 8;
        line.step = 0;
        line.verdictImage = "Data/Images/BestScoreInfinite.png";
        line.verdictCentreX = 462;
        return line;
    }
    line.verdictImage = LastPlayerValue() < BestAtPlayerLevel() ? "Data/Images/SlightlyBelow.png"
                                                                : "Data/Images/BetterThanHighScore.png";
    return line;
}

Point ScoreChart::LevelLineStart(const LevelLine& line) const {
    const int centre = line.endless ? 452 : 512;
    return {centre - (ColourStepWidth(line.colourStep) + 296) / 2, 527};
}
