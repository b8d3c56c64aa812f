/*
 * Rebuilds the last frame from its draw commands, without a graphics device, and looks for layout
 * mistakes pixel by pixel. The constructor turns each command into a placed picture with a screen
 * box and keeps them in draw order, so a later entry lies over an earlier one; the checks rely on
 * that order. They loop over the boxes and ask AlphaAt, which goes through SourceAt to find the
 * picture's pixel under a screen point, while InWords and Encloses narrow down which points
 * matter. The checks return readable lines, and empty results mean nothing was found. SavePng
 * paints the same list for a person to look at.
 */
#include "tests/flow/layout_check.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/temp_workdir.h"

namespace {

// A pixel counts as drawn from this alpha on: the soft edge of a glyph or
// a shadow may touch what lies beside it.
constexpr int kOpaque = 128;

// The file names of the pictures that carry words, from the assets table.
const std::set<std::string>& WordPictures() {
    // The table is read on the first call and kept for the rest of the run. If it cannot be opened
    // the set is empty, and only the letter and digit names count as text.
    static const std::set<std::string> files = [] {
        std::set<std::string> names;
        std::ifstream table(ORVANE_ASSET_TABLE);
        std::string line;
        // The first row is dropped as a heading.
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            std::string field;
            while (std::getline(row, field, '\t')) fields.push_back(field);
            // Splitting with getline yields no field after a final tab, so a row with an empty
            // seventh column can end up with six fields. The size has to be tested before index 6
            // is read.
            if (fields.size() >= 7 && !fields[6].empty() && fields[3] == "image") {
                // Only the bare file name is kept, so pictures of the same name in different
                // folders are treated alike.
                names.insert(std::filesystem::path(fields[0]).filename().string());
            }
        }
        return names;
    }();
    return files;
}

// Where the generator drew each picture's words, by file name: the rest of
// a picture of words (a panel, a value's slot) may lie under other pictures.
struct WordBox {
    int x, y, w, h;
};
// Each row holds a path and then one tab-separated field per box, with x, y, w and h parted by
// spaces. The boxes are in the picture's own pixels, not in screen pixels.
const std::map<std::string, std::vector<WordBox>>& WordBoxes() {
    static const std::map<std::string, std::vector<WordBox>> boxes = [] {
        std::map<std::string, std::vector<WordBox>> byFile;
        std::ifstream table(DataDir().parent_path() / "ArtWordBoxes.tsv");
        std::string line;
        while (std::getline(table, line)) {
            std::stringstream row(line);
            std::string path, field;
            std::getline(row, path, '\t');
            // The entry is created even when no box follows. InWords then finds the file with an
            // empty list and accepts none of its pixels, whereas a file without a row has all of
            // its pixels accepted.
            auto& list = byFile[std::filesystem::path(path).filename().string()];
            while (std::getline(row, field, '\t')) {
                WordBox b{};
                std::stringstream(field) >> b.x >> b.y >> b.w >> b.h;
                list.push_back(b);
            }
        }
        return byFile;
    }();
    return boxes;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::filesystem::path LayoutRenderFolder() {
    return DataDir().parent_path() / "layout_renders";
}

bool LayoutCheck::IsTextPicture(const std::string& file) {
    // Besides the word pictures: the letters of names and the digits of
    // numbers, which the game sets side by side.
    const bool digit = file.size() == 7 && file[0] >= '0' && file[0] <= '9' && file.compare(1, 6, "c0.png") == 0;
    // A digit's name has exactly seven characters, such as "7c0.png"; "12c0.png" has eight and
    // does not match.
    return WordPictures().count(file) != 0 || StartsWith(file, "NameLetter") || StartsWith(file, "Letter") || digit;
}

LayoutCheck::LayoutCheck(const platform::NullRenderBackend& backend) {
    for (const platform::DrawCommand& command : backend.GetLastFrame()) {
        const std::string path = backend.GetTexturePath(command.texture);
        // Each picture is loaded once per path, however often it is drawn. The placed entries
        // point into images_, so its elements must stay where they are as long as placed_ is used.
        auto found = images_.find(path);
        if (found == images_.end()) {
            platform::RgbaImage image;
            platform::LoadPngImage(path, image);
            found = images_.emplace(path, std::move(image)).first;
        }
        Placed placed;
        placed.file = std::filesystem::path(path).filename().string();
        placed.image = &found->second;
        placed.command = command;
        // An empty or reversed source rectangle stands for the whole picture. SourceAt applies the
        // same rule, and the two must agree or the box and the pixels drift apart.
        const bool whole = command.srcRight <= command.srcLeft || command.srcBottom <= command.srcTop;
        const float w = (whole ? placed.image->width : command.srcRight - command.srcLeft) * command.scaleX;
        const float h = (whole ? placed.image->height : command.srcBottom - command.srcTop) * command.scaleY;
        // The corners turned about the centre give the box.
        const float c = std::cos(command.rotation), s = std::sin(command.rotation);
        // Start values beyond any screen position, so the first corner replaces all four.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto& [lx, ly] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}}) {
            const float dx = lx - command.centreX, dy = ly - command.centreY;
            // The centre is measured in scaled pixels from the top left corner. A picture of 40 by
            // 20 at (100, 50) with centre (20, 10) covers x 100 to 140 and y 50 to 70; after a
            // quarter turn it covers about x 110 to 130 and y 40 to 80.
            const float sx = command.x + command.centreX + dx * c + dy * s;
            const float sy = command.y + command.centreY - dx * s + dy * c;
            minX = std::min(minX, sx), maxX = std::max(maxX, sx);
            minY = std::min(minY, sy), maxY = std::max(maxY, sy);
        }
        // Rounded outwards and cut to the 1024 by 768 screen, with right and bottom exclusive. A
        // picture wholly off the screen gets left >= right or top >= bottom, so the pixel loops
        // skip it.
        placed.left = std::max(0, static_cast<int>(std::floor(minX)));
        placed.top = std::max(0, static_cast<int>(std::floor(minY)));
        placed.right = std::min(1024, static_cast<int>(std::ceil(maxX)));
        placed.bottom = std::min(768, static_cast<int>(std::ceil(maxY)));
        placed_.push_back(placed);
    }
}

// Finds the picture's pixel under a screen pixel and returns false where the picture has none
// there. Only use u and v after a true result.
bool LayoutCheck::SourceAt(const Placed& placed, int x, int y, int& u, int& v) {
    const platform::DrawCommand& command = placed.command;
    // Guards the divisions by the scale below.
    if (command.scaleX == 0 || command.scaleY == 0 || placed.image->width == 0) return false;
    // Back from the screen: undo the move, the turn, then the scale.
    const float px = x + 0.5f - command.x - command.centreX;
    const float py = y + 0.5f - command.y - command.centreY;
    const float c = std::cos(command.rotation), s = std::sin(command.rotation);
    // The turn of the constructor with the signs of the sines swapped, which is its inverse.
    // Changing one without the other puts the pixels outside their box.
    const float lx = px * c - py * s + command.centreX;
    const float ly = px * s + py * c + command.centreY;
    const bool whole = command.srcRight <= command.srcLeft || command.srcBottom <= command.srcTop;
    const int width = whole ? placed.image->width : command.srcRight - command.srcLeft;
    const int height = whole ? placed.image->height : command.srcBottom - command.srcTop;
    // The half added above samples the middle of the pixel: at scale 2 with the picture at x 100,
    // screen pixel 103 gives 3.5 / 2 = 1.75, so column 1.
    const int su = static_cast<int>(std::floor(lx / command.scaleX));
    const int sv = static_cast<int>(std::floor(ly / command.scaleY));
    // The box of a turned picture has corners the picture does not reach, so points inside the box
    // can still fail here.
    if (su < 0 || sv < 0 || su >= width || sv >= height) return false;
    u = su + (whole ? 0 : command.srcLeft);
    v = sv + (whole ? 0 : command.srcTop);
    return u < placed.image->width && v < placed.image->height;
}

int LayoutCheck::AlphaAt(const Placed& placed, int x, int y) {
    int u = 0, v = 0;
    if (!SourceAt(placed, x, y, u, v)) return 0;
    // Four bytes per pixel with alpha last; the index is widened before the multiplication.
    const int art = placed.image->pixels[(static_cast<std::size_t>(v) * placed.image->width + u) * 4 + 3];
    // The tint's alpha scales the picture's own: 200 under a tint alpha of 128 gives 200 * 128 /
    // 255 = 100, below kOpaque. A picture that is half faded out therefore hides nothing.
    return art * static_cast<int>(placed.command.argb >> 24) / 255;
}

namespace {

// The name without its last digits and extension: "Score4.png" and
// "Score5.png" are one picture in two colours, cross-fading in place.
std::string Family(const std::string& file) {
    // Digits are taken from the end only up to the first other character, so "7c0.png" becomes
    // "7c" and stays apart from "3c0.png".
    std::string stem = file.substr(0, file.rfind('.'));
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
    return stem;
}

}  // namespace

// An empty name checks the whole frame; otherwise only text from the first picture of that name on
// is checked. If that picture is not drawn, the result is empty.
std::vector<std::string> LayoutCheck::CoveredTexts(const std::string& from) const {
    std::vector<std::string> lines;
    std::size_t first = 0;
    while (!from.empty() && first < placed_.size() && placed_[first].file != from) ++first;
    for (std::size_t i = first; i < placed_.size(); ++i) {
        const Placed& text = placed_[i];
        if (!IsTextPicture(text.file)) continue;
        std::vector<const Placed*> later;
        for (std::size_t j = i + 1; j < placed_.size(); ++j) {
            const Placed& over = placed_[j];
            // Boxes that only touch do not overlap, since right and bottom are exclusive. This
            // cheap test keeps most pictures out of the pixel loop.
            if (over.left >= text.right || over.right <= text.left || over.top >= text.bottom ||
                over.bottom <= text.top) {
                continue;
            }
            if (Family(over.file) == Family(text.file)) continue;
            later.push_back(&over);
        }
        // Text counts as hidden whole from 98 percent on: of 200 shown pixels, 195 covered ones
        // are reported, while 196 are not, as 196 * 100 reaches 200 * 98.
        int shown = 0, covered = 0;
        std::map<std::string, std::pair<int, std::pair<int, int>>> by;  // covering picture: count, first pixel
        for (int y = text.top; y < text.bottom; ++y) {
            for (int x = text.left; x < text.right; ++x) {
                if (AlphaAt(text, x, y) < kOpaque || !InWords(text, x, y)) continue;
                ++shown;
                for (const Placed* over : later) {
                    if (AlphaAt(*over, x, y) >= kOpaque) {
                        ++covered;
                        auto& entry = by[over->file];
                        if (entry.first++ == 0) entry.second = {x, y};
                        // Stops at the first covering picture, so a pixel under two pictures
                        // counts once and goes to the one drawn earlier.
                        break;
                    }
                }
            }
        }
        // Words hidden whole lie under an overlay (the pop-up, the score
        // screen): not seen at all rather than seen in part.
        if (covered == 0 || covered * 100 >= shown * 98) continue;
        // One line per covering picture, in order of file name. The 98 percent test used their
        // sum, so a single line may show only a small part of it.
        for (const auto& [file, entry] : by) {
            std::ostringstream line;
            line << text.file << " covered by " << file << ": " << entry.first << " of its " << shown
                 << " pixels, the first at (" << entry.second.first << ", " << entry.second.second << ")";
            lines.push_back(line.str());
        }
    }
    return lines;
}

// Reports opaque pixels of the listed pieces that lie off the panel, which may consist of several
// pictures. The panel list must not be empty, as its first name is used in the messages.
std::vector<std::string> LayoutCheck::OutsidePanel(const std::vector<std::string>& panel,
                                                   const std::vector<std::string>& onPanel) const {
    std::vector<std::string> lines;
    std::vector<const Placed*> parts;
    for (const Placed& p : placed_) {
        if (std::find(panel.begin(), panel.end(), p.file) != panel.end()) parts.push_back(&p);
    }
    // The message appears only when none of the panel's pictures is drawn; one absent part among
    // several is not reported by itself.
    if (parts.empty()) {
        lines.push_back(panel.front() + " is not drawn");
        return lines;
    }
    // The first panel picture may be a frame: what it encloses is the panel too.
    const auto onThePanel = [&](int x, int y) {
        // parts is in draw order, so the picture tested as a frame is the one drawn first,
        // whatever its place in the panel list.
        return Encloses(*parts.front(), x, y) ||
               std::any_of(parts.begin(), parts.end(), [&](const Placed* p) { return AlphaAt(*p, x, y) >= kOpaque; });
    };
    // A name ending in '*' stands for every file that starts with it.
    const auto listed = [&](const std::string& file) {
        // "Score*" matches "Score4.png"; without the star the whole name must be equal.
        return std::any_of(onPanel.begin(), onPanel.end(), [&](const std::string& name) {
            return !name.empty() && name.back() == '*' ? StartsWith(file, name.substr(0, name.size() - 1))
                                                       : file == name;
        });
    };
    for (const Placed& piece : placed_) {
        if (!listed(piece.file)) continue;
        int count = 0, firstX = 0, firstY = 0;
        for (int y = piece.top; y < piece.bottom; ++y) {
            for (int x = piece.left; x < piece.right; ++x) {
                // Whole pictures are tested here, not just their words. Parts beyond the screen
                // edge were cut off with the box and do not count.
                if (AlphaAt(piece, x, y) >= kOpaque && !onThePanel(x, y)) {
                    if (count++ == 0) firstX = x, firstY = y;
                }
            }
        }
        if (count > 0) {
            std::ostringstream line;
            line << piece.file << " reaches outside " << panel.front() << ": " << count << " pixels, the first at ("
                 << firstX << ", " << firstY << ")";
            lines.push_back(line.str());
        }
    }
    return lines;
}

bool LayoutCheck::InWords(const Placed& text, int x, int y) {
    // Inside the boxes the generator noted, or anywhere in a glyph.
    const auto boxes = WordBoxes().find(text.file);
    if (boxes == WordBoxes().end()) return true;
    int u = 0, v = 0;
    if (!SourceAt(text, x, y, u, v)) return false;
    // Boxes are half open: x 10 with w 5 takes in columns 10 to 14.
    return std::any_of(boxes->second.begin(), boxes->second.end(),
                       [&](const WordBox& b) { return u >= b.x && u < b.x + b.w && v >= b.y && v < b.y + b.h; });
}

// True for an opaque pixel of the frame, or for a point from which a straight walk left, right, up
// and down each meets one. A gap in the border in that point's row or column makes it false.
bool LayoutCheck::Encloses(const Placed& frame, int x, int y) {
    if (x < frame.left || x >= frame.right || y < frame.top || y >= frame.bottom) return false;
    if (AlphaAt(frame, x, y) >= kOpaque) return true;
    // Opaque on all four sides of the point, within the picture.
    const auto hit = [&](int dx, int dy) {
        for (int px = x + dx, py = y + dy; px >= frame.left && px < frame.right && py >= frame.top && py < frame.bottom;
             px += dx, py += dy) {
            if (AlphaAt(frame, px, py) >= kOpaque) return true;
        }
        return false;
    };
    return hit(-1, 0) && hit(1, 0) && hit(0, -1) && hit(0, 1);
}

// Looks for text drawn before the picture named from that can still be seen inside the frame. Only
// pictures from that one on count as cover, so if it is not drawn, nothing covers the text and
// each of its pixels inside the frame is reported.
std::string LayoutCheck::SeeThrough(const std::string& frame, const std::string& from) const {
    const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.file == frame; });
    if (found == placed_.end()) return frame + " is not drawn";
    std::size_t first = 0;
    while (first < placed_.size() && placed_[first].file != from) ++first;
    std::ostringstream lines;
    for (std::size_t t = 0; t < first; ++t) {
        const Placed& text = placed_[t];
        if (!IsTextPicture(text.file)) continue;
        int count = 0, firstX = 0, firstY = 0;
        for (int y = std::max(text.top, found->top); y < std::min(text.bottom, found->bottom); ++y) {
            for (int x = std::max(text.left, found->left); x < std::min(text.right, found->right); ++x) {
                if (AlphaAt(text, x, y) < kOpaque || !InWords(text, x, y) || !Encloses(*found, x, y)) continue;
                bool covered = false;
                for (std::size_t i = first; i < placed_.size() && !covered; ++i) {
                    covered = AlphaAt(placed_[i], x, y) >= kOpaque;
                }
                // The counter moves only for uncovered pixels, because && skips the right side
                // otherwise; the first of them gives the position.
                if (!covered && count++ == 0) firstX = x, firstY = y;
            }
        }
        if (count > 0) {
            lines << text.file << " shows through " << frame << ": " << count << " pixels, the first at (" << firstX
                  << ", " << firstY << "); ";
        }
    }
    return lines.str();
}

// Being in the draw list is enough: a picture off the screen or faded out completely counts as
// well.
bool LayoutCheck::Shows(const std::string& file) const {
    return std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.file == file; });
}

void LayoutCheck::SavePng(const std::filesystem::path& path) const {
    platform::RgbaImage frame;
    frame.width = 1024;
    frame.height = 768;
    frame.pixels.assign(1024u * 768u * 4u, 0);
    // Sets the background to opaque black. The blending below writes three colour bytes only, so
    // the alpha stays 255.
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    for (const Placed& placed : placed_) {
        const std::uint32_t tint = placed.command.argb;
        for (int y = placed.top; y < placed.bottom; ++y) {
            for (int x = placed.left; x < placed.right; ++x) {
                int u = 0, v = 0;
                if (!SourceAt(placed, x, y, u, v)) continue;
                const std::uint8_t* src =
                    &placed.image->pixels[(static_cast<std::size_t>(v) * placed.image->width + u) * 4];
                const int a = src[3] * static_cast<int>(tint >> 24) / 255;
                std::uint8_t* dst = &frame.pixels[(static_cast<std::size_t>(y) * 1024 + x) * 4];
                const int tints[3] = {static_cast<int>((tint >> 16) & 255), static_cast<int>((tint >> 8) & 255),
                                      static_cast<int>(tint & 255)};
                for (int k = 0; k < 3; ++k) {
                    const int colour = src[k] * tints[k] / 255;
                    // Mixes by alpha over what earlier pictures left: colour 200 with alpha 128
                    // over black gives 200 * 128 / 255 = 100.
                    dst[k] = static_cast<std::uint8_t>((colour * a + dst[k] * (255 - a)) / 255);
                }
            }
        }
    }
    std::filesystem::create_directories(path.parent_path());
    platform::WritePngImage(path.string(), frame);
}
