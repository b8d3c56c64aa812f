// The seven side colours of the tiles, as the generator draws them: every two
// must be told apart at a glance, by normal sight and by the two common kinds
// of red-green colour blindness, and each must still look like the colour its
// digit is named for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "asset_files.h"

namespace {

using Colour = std::array<double, 3>;  // sRGB, 0..1

// Undoes the sRGB curve, which the matrices below need because they mix light and not coded
// values. Very dark inputs take the straight segment. For example 0.5 goes through the power
// branch and becomes about 0.214.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Clamps before coding, since a vision matrix has negative entries and can leave 0..1: pure red
// under protanopia gives a blue channel of -0.003882, which becomes 0 here.
double ToSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// CIE L*a*b* under D65.
Colour ToLab(const Colour& rgb) {
    const double r = ToLinear(rgb[0]), g = ToLinear(rgb[1]), b = ToLinear(rgb[2]);
    // Each sum is divided by the white point's own X or Z (Y is already 1), so pure white gives x
    // = y = z = 1 and comes out as L 100 with a and b at 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The straight branch takes over from the cube root near black. At t = 0 it gives 4/29, and
    // 116 * 4/29 - 16 = 0, so black has a lightness of exactly 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 841.0 / 108 + 4.0 / 29; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) {
    return radians * 180 / M_PI;
}
double Radians(double degrees) {
    return degrees * M_PI / 180;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation).
double DeltaE2000(const Colour& lab1, const Colour& lab2) {
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for greyish colours and leaves vivid ones nearly alone: g is 0.5 at a
    // mean chroma of 0, about 0.15 at 25, and falls towards 0 above that.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
    const double cp1 = std::hypot(a1, lab1[2]), cp2 = std::hypot(a2, lab2[2]);
    // atan2 answers in -180..180, while the hue formulas below expect 0..360.
    const auto hue = [](double b, double a) {
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    // A colour without chroma has no hue, so it gets 0. The hue difference then stays 0, and the
    // sum in hMean is just the other colour's hue.
    const double hp1 = cp1 == 0 ? 0 : hue(lab1[2], a1), hp2 = cp2 == 0 ? 0 : hue(lab2[2], a2);
    double dh = 0;
    if (cp1 * cp2 != 0) {
        // Takes the short way round the circle: from 350 to 10 the plain difference is -340, which
        // becomes 20.
        dh = hp2 - hp1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = lab2[0] - lab1[0], dC = cp2 - cp1;
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
    const double lMean = (lab1[0] + lab2[0]) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        // The mean must also lie on the short arc. Hues 340 and 10 are 330 apart and sum to 350,
        // so 360 is added and the mean is 355, where a plain average would give 175 on the far
        // side.
        hMean = std::fabs(hp1 - hp2) <= 180 ? (hp1 + hp2) / 2 : (hp1 + hp2 + (hp1 + hp2 < 360 ? 360 : -360)) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    // A bell centred on hue 275. Together with rc it makes rt matter only for vivid colours near
    // blue, where chroma and hue differences are not independent.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// The identity lets normal sight run through the same Seen call as the two simulations.
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row gives one output channel from linear red, green and blue. The rows sum to 1 within
// rounding, so greys stay grey; the same holds for the next matrix.
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Works in linear light and returns coded sRGB, so that the result can go straight into ToLab,
// which linearises again.
Colour Seen(const Colour& rgb, const Matrix& m) {
    const Colour linear = {ToLinear(rgb[0]), ToLinear(rgb[1]), ToLinear(rgb[2])};
    Colour out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = ToSrgb(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2]);
    }
    return out;
}

// The mean colour of a digit's four triangles, weighted by their alpha.
Colour MeanSideColour(int digit) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (const char* side : {"Nord", "Est", "Sud", "Ouest"}) {
        Pixels p;
        std::string error;
        const std::string path = std::string("Data/Images/Carre") + side + std::to_string(digit) + ".png";
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns one.
        EXPECT_TRUE(ReadPng(GeneratedPath(path), p, error)) << error;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // Weighting by alpha keeps clear pixels, whatever colour they store, out of the
                // mean and lets the soft edges count in part.
                const double a = p.At(x, y, 3) / 255.0;
                for (int c = 0; c < 3; ++c) sum[c] += a * p.At(x, y, c) / 255.0;
                weight += a;
            }
        }
    }
    return {sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

// Indexed by digit. The tests start at 1, so white is never compared.
const char* const kNames[8] = {"white", "red", "yellow", "green", "blue", "magenta", "cyan", "dark green"};

TEST(SideColours, EveryTwoAreApartForNormalSightAndUnderProtanopiaAndDeuteranopia) {
    std::array<Colour, 8> means{};
    for (int d = 1; d <= 7; ++d) means[d] = MeanSideColour(d);
    struct Vision {
        const char* name;
        const Matrix* matrix;
        double least;
    };
    // The simulations fold reds and greens together, which leaves less distance to ask for than
    // normal sight does. All 21 pairs are measured under each vision.
    for (const Vision& vision : {Vision{"normal sight", &kNormal, 25}, Vision{"protanopia", &kProtanopia, 10},
                                 Vision{"deuteranopia", &kDeuteranopia, 10}}) {
        for (int i = 1; i <= 7; ++i) {
            for (int j = i + 1; j <= 7; ++j) {
                const double difference =
                    DeltaE2000(ToLab(Seen(means[i], *vision.matrix)), ToLab(Seen(means[j], *vision.matrix)));
                EXPECT_GE(difference, vision.least) << kNames[i] << " and " << kNames[j] << " under " << vision.name;
            }
        }
    }
}

// Each digit keeps the colour it is named for: its hue in that colour's band
// and, for dark green, the darkness that sets it apart from green.
TEST(SideColours, EachLooksLikeTheColourItIsNamedFor) {
    struct Band {
        double from, to;  // hue in degrees, from the RGB hue circle; from > to wraps past 0
    };
    // Indexed by digit, with an unused entry for 0. Red wraps past 0, and green and dark green
    // share one band, which is why lightness is compared after the loop.
    const Band bands[8] = {{0, 0}, {340, 15}, {45, 65}, {90, 160}, {215, 250}, {280, 320}, {175, 200}, {90, 160}};
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(kNames[d]);
        const Colour c = MeanSideColour(d);
        const double top = std::max({c[0], c[1], c[2]}), bottom = std::min({c[0], c[1], c[2]});
        // Fatal, because the hue below divides by this spread and means little for a near-grey.
        ASSERT_GT(top - bottom, 0.25) << "too grey to be a colour";
        double hue = 0;
        // Adding 6 before fmod keeps reds that lean to magenta positive: for (1, 0, 0.2) it is
        // -0.2 + 6 = 5.8, a hue of 348, inside the red band.
        if (top == c[0])
            hue = 60 * std::fmod((c[1] - c[2]) / (top - bottom) + 6, 6.0);
        else if (top == c[1])
            hue = 60 * ((c[2] - c[0]) / (top - bottom) + 2);
        else
            hue = 60 * ((c[0] - c[1]) / (top - bottom) + 4);
        const Band band = bands[d];
        // A wrapping band is the union of its two ends, hence the "or": 348 passes 340..15 by its
        // first half, 10 by its second.
        const bool inside =
            band.from <= band.to ? hue >= band.from && hue <= band.to : hue >= band.from || hue <= band.to;
        EXPECT_TRUE(inside) << "hue " << hue;
    }
    EXPECT_LT(ToLab(MeanSideColour(7))[0], ToLab(MeanSideColour(3))[0] - 20) << "dark green is not darker than green";
}

}  // namespace
