// The board's pieces: side triangles, links, bombs, gems, pawns and the
// fixed tile pictures of the help screens.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "jewels.h"
#include "names.h"
#include "painters.h"
#include "tile_art.h"

namespace art {
namespace {

constexpr const char* kSideWords[4] = {"Nord", "Est", "Sud", "Ouest"};

// Matches names such as CarreEst3: side 1 in palette colour 3. A digit above 7 is refused before
// it can index kPalette, and the canvas is left untouched.
bool PaintSideImage(const std::string& name, Canvas& canvas) {
    for (int side = 0; side < 4; ++side) {
        const auto digit = NumberAfter(name, std::string("Carre") + kSideWords[side]);
        if (digit && *digit <= 7) {
            PaintSide(canvas, side, kPalette[*digit]);
            return true;
        }
    }
    return false;
}

// A band inside one triangle of the cell, from where the chain enters to
// where it leaves: the triangle's outer edge or the diagonals it shares with
// the listed neighbours in the same cell. Drawn for north, then turned.
void PaintLink(Canvas& canvas, int side, const std::string& neighbours, bool ghost) {
    cairo_t* cr = canvas.Cr();
    bool east = false, west = false;
    for (char c : neighbours) {
        // Subtracting the side turns the cell's numbering into the north frame; adding 4 keeps the
        // remainder from going negative. Side 1 with neighbour 2 gives (2 - 1 + 4) % 4 = 1, the
        // east diagonal, and neighbour 0 gives 3, the west one. Results 0 and 2 set neither flag.
        const int n = ((c - '0') - side + 4) % 4;  // neighbour side in the north frame
        east |= n == 1;
        west |= n == 3;
    }
    cairo_save(cr);
    // The turn has to be about the cell's centre, so the origin moves there and back. With y
    // pointing down a positive angle turns clockwise: side 1 carries the north triangle onto the
    // east one.
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, side * M_PI / 2);
    cairo_translate(cr, -32, -32);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 64, 0);
    cairo_line_to(cr, 32, 32);
    cairo_close_path(cr);
    // Keeps the wide strokes from spilling into the neighbouring sides. The clip also consumes the
    // triangle's path, and the restore at the end lifts both clip and turn.
    cairo_clip(cr);
    auto band = [&] {
        cairo_new_path(cr);
        // The end points lie just outside the triangle: (14, 18) is past the west diagonal x = y,
        // and (50, 18) past the east one, where x + y = 64. The clip therefore trims the band
        // along the diagonals and its butt ends stay hidden.
        if (east && west) {
            cairo_move_to(cr, 14, 18);
            cairo_curve_to(cr, 22, 8, 42, 8, 50, 18);
        } else if (east) {
            cairo_move_to(cr, 32, -2);
            cairo_curve_to(cr, 32, 9, 40, 9, 50, 18);
        } else {
            cairo_move_to(cr, 32, -2);
            cairo_curve_to(cr, 32, 9, 24, 9, 14, 18);
        }
    };
    // Three strokes, wide and soft to narrow and bright: a glowing band.
    struct Stroke {
        double width, r, g, b, a;
    };
    static constexpr Stroke kGhost[3] = {
        {13, 0.15, 0.75, 0.2, 0.45}, {7, 0.35, 1.0, 0.4, 0.75}, {2.5, 0.8, 1.0, 0.8, 0.8}};
    static constexpr Stroke kSolid[3] = {{14, 1.0, 0.75, 0.2, 0.55}, {8, 1.0, 0.93, 0.55, 0.95}, {3, 1, 1, 1, 1}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const Stroke& stroke : ghost ? kGhost : kSolid) {
        // cairo_stroke consumes the path, so the band is laid again for the next stroke.
        band();
        cairo_set_line_width(cr, stroke.width);
        cairo_set_source_rgba(cr, stroke.r, stroke.g, stroke.b, stroke.a);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

bool PaintLinkImage(const std::string& name, Canvas& canvas) {
    const bool ghost = StartsWith(name, "CarreLinkGreenGhost");
    // 19 and 9 are the lengths of the two prefixes. CarreLinkNord13 leaves Nord13, which paints
    // side 0 with neighbours 1 and 3, a band between both diagonals. A side word with nothing
    // after it is refused.
    std::string rest = name.substr(ghost ? 19 : 9);
    for (int side = 0; side < 4; ++side) {
        const std::string word = kSideWords[side];
        if (StartsWith(rest, word) && rest.size() > word.size()) {
            PaintLink(canvas, side, rest.substr(word.size()), ghost);
            return true;
        }
    }
    return false;
}

void PaintBombImage(const std::string& kind, Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const Rgb flame = FromBytes(255, 170, 30);
    if (kind == "Horiz") {
        DrawArrow(cr, 63, 32, 1, 0, 12, flame);
        DrawArrow(cr, 1, 32, -1, 0, 12, flame);
    } else if (kind == "Vertic") {
        DrawArrow(cr, 32, 1, 0, -1, 12, flame);
        DrawArrow(cr, 32, 63, 0, 1, 12, flame);
    } else {
        StarPath(cr, 32, 33, 31, 19, 12, 0.1);
        cairo_pattern_t* burst = cairo_pattern_create_radial(32, 33, 8, 32, 33, 31);
        cairo_pattern_add_color_stop_rgba(burst, 0, 1, 0.95, 0.5, 0.95);
        cairo_pattern_add_color_stop_rgba(burst, 0.6, 1, 0.6, 0.1, 0.85);
        cairo_pattern_add_color_stop_rgba(burst, 1, 0.9, 0.25, 0.05, 0.7);
        // The stroke below lays no path of its own: it outlines the star, so this fill has to
        // leave the path in place.
        FillWith(cr, burst, true);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, FromBytes(140, 50, 10), 0.9);
        cairo_stroke(cr);
    }
    DrawBomb(canvas, 31, 35, 14);
}

// The socket a collected gem flies into: a coloured ring on a pedestal with a
// dark hollow where the gem canvas (placed at +14,+11) puts its jewel.
void PaintGemPawn(Canvas& canvas, Rgb colour) {
    cairo_t* cr = canvas.Cr();
    // The centre follows from where the gem canvas goes: its jewel is drawn at (32, 32), and 32 +
    // 14 = 46, 32 + 11 = 43. Moving one without the other puts the jewel off centre in the hollow.
    const double cx = 46, cy = 43;
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy, 38, 0, 2 * M_PI);
            cairo_fill(m);
        },
        2, 3, 6, FromBytes(10, 6, 30), 0.5);
    cairo_arc(cr, cx, cy, 38, 0, 2 * M_PI);
    FillWith(cr, Gradient3(cx, cy - 38, cx, cy + 38, Lighter(colour, 0.55), colour, Darker(colour, 0.5)));
    cairo_arc(cr, cx, cy, 37, 0, 2 * M_PI);
    SetColour(cr, Darker(colour, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {  // studs round the rim
        const double a = i * M_PI / 4 + M_PI / 8;
        // Radius 31 is halfway between the hollow's 24 and the ring's 38, so the studs run along
        // the middle of the rim.
        GlossyBall(cr, cx + 31 * std::cos(a), cy + 31 * std::sin(a), 3.2, Lighter(colour, 0.3));
    }
    cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
    cairo_pattern_t* hollow = cairo_pattern_create_radial(cx, cy - 6, 4, cx, cy, 24);
    const Rgb deep = Darker(colour, 0.78), rim = Darker(colour, 0.45);
    cairo_pattern_add_color_stop_rgb(hollow, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(hollow, 1, rim.r, rim.g, rim.b);
    FillWith(cr, hollow);
    // With y pointing down, these angles run along the bottom of the hollow; the light lower lip
    // makes it look sunk in.
    cairo_arc(cr, cx, cy, 24, M_PI * 0.1, M_PI * 0.9);
    SetColour(cr, Lighter(colour, 0.6), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A faint outline of the gem it waits for.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 8);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        i == 0 ? cairo_move_to(cr, 15 * std::cos(a), 15 * std::sin(a))
               : cairo_line_to(cr, 15 * std::cos(a), 15 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    // The path was fixed in place as it was built, so undoing the turn before the stroke does not
    // move it.
    SetColour(cr, Lighter(colour, 0.3), 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Side digits of the fixed help tiles, north, east, south, west.
constexpr std::array<std::array<int, 4>, 7> kHelpTiles = {
    {{1, 3, 2, 4}, {5, 3, 4, 3}, {4, 1, 5, 2}, {2, 3, 1, 6}, {3, 4, 6, 1}, {2, 4, 1, 5}, {6, 2, 1, 3}}};

}  // namespace

// The first test that settles the name decides, and a false from PaintLinkImage ends the search
// too. False means that nothing was drawn.
bool PaintTiles(const AssetRow& row, Canvas& canvas) {
    const std::string& n = row.name;
    cairo_t* cr = canvas.Cr();
    if (n == "CarreBase") {
        PaintTile(canvas, {0, 0, 0, 0});
        return true;
    }
    if (n == "PionNoir") {
        PaintTile(canvas, {-1, -1, -1, -1});
        cairo_arc(cr, 32, 32, 7, 0, 2 * M_PI);
        SetColour(cr, FromBytes(60, 60, 72), 0.9);
        cairo_fill(cr);
        return true;
    }
    if (StartsWith(n, "CarreLink")) return PaintLinkImage(n, canvas);
    if (StartsWith(n, "Carre") && PaintSideImage(n, canvas)) return true;
    if (StartsWith(n, "Bomb")) {
        PaintBombImage(n.substr(4), canvas);
        return true;
    }
    if (auto d = NumberAfter(n, "GemmePion")) {
        PaintGemPawn(canvas, kPalette[*d]);
        return true;
    }
    if (auto k = NumberAfter(n, "GemmeSparkle")) {
        static constexpr double kSpots[4][2] = {{19, 17}, {47, 21}, {44, 47}, {17, 44}};
        // Numbers 1 to 4 pick the spots clockwise from the top left; the mask wraps larger ones,
        // so 5 lands on (19, 17) like 1.
        DrawSparkle(cr, kSpots[(*k - 1) & 3][0], kSpots[(*k - 1) & 3][1], 10);
        return true;
    }
    if (n == "GemmeGlow") {
        cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 4, 32, 32, 31);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.9, 0.45, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
        cairo_arc(cr, 32, 32, 31, 0, 2 * M_PI);
        FillWith(cr, glow);
        return true;
    }
    if (auto d = NumberAfter(n, "Gemme")) {
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                cairo_arc(m, 32, 32, 16, 0, 2 * M_PI);
                cairo_fill(m);
            },
            1, 2, 4, FromBytes(10, 6, 30), 0.6);
        DrawGem(cr, 32, 32, 15, kPalette[*d]);
        return true;
    }
    if (auto t = NumberAfter(n, "HelpMonstersQ2Tile")) {
        // Names count from 1 and the table from 0; the remainder wraps, so tile 8 shows the same
        // digits as tile 1.
        PaintTile(canvas, kHelpTiles[(*t - 1) % 7]);
        return true;
    }
    if (n == "HelpMonstersQ1Pion") {
        PaintTile(canvas, {1, 2, 4, 3});
        return true;
    }
    if (n == "HelpMonstersQ4WhiteTile") {
        PaintTile(canvas, {1, 0, 3, 5});
        return true;
    }
    if (n == "HelpMonstersQ2MonsterTiles") {
        // The tiles meet on matching sides: the first one's east and south are 0, as are the
        // second's west and the third's north. The lower right cell stays empty.
        PaintTile(canvas, {2, 0, 0, 2}, 0, 0);
        PaintTile(canvas, {4, 2, 2, 0}, 64, 0);
        PaintTile(canvas, {0, 6, 3, 4}, 0, 64);
        return true;
    }
    if (n == "WindowIcon") {
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, {4, 4, 56, 56}, 8);
                cairo_fill(m);
            },
            1, 2, 4, FromBytes(10, 6, 30), 0.6);
        cairo_save(cr);
        RoundedRect(cr, {3, 2, 58, 58}, 9);
        cairo_clip(cr);
        // The scale shrinks the 64-pixel tile to exactly the clip's box. The restore comes before
        // the star, so the star, centred on that box, is not clipped.
        PaintTile(canvas, {1, 2, 4, 3}, 3, 2, 58.0 / 64);
        cairo_restore(cr);
        DrawStar(cr, 32, 31, 11, kGold, 1.2);
        return true;
    }
    return false;
}

}  // namespace art
