#pragma once

// What a player sees of a frame at rest, checked from the draw commands of
// the headless renderer and the alpha of the art itself: a picture of words
// that a later picture covers, a picture that sticks out of the panel it sits
// on. The frame can be composed in software and kept as a PNG for review.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/null_render_backend.h"
#include "platform/png_image.h"

class LayoutCheck {
public:
    // The last frame the back end was handed.
    explicit LayoutCheck(const platform::NullRenderBackend& backend);

    // One line per text picture (a picture with words in the assets table,
    // or a letter or digit glyph) that a later picture covers where both are
    // opaque: "A.png covered by B.png: n pixels, the first at (x, y)".
    // With `from`, only the pictures from the first one of that file name on
    // (an overlay's own, over the screen it hides) are looked at.
    std::vector<std::string> CoveredTexts(const std::string& from = "") const;
    // One line per picture named in `onPanel` (file names; a name ending in
    // '*' stands for every file starting with it) that is drawn and
    // reaches outside the opaque part of the panel, made of the pictures
    // named in `panel` together.
    std::vector<std::string> OutsidePanel(const std::vector<std::string>& panel,
                                          const std::vector<std::string>& onPanel) const;
    // The words of the screen under an overlay (the pictures before the
    // first one named `from`) that show inside the frame picture, through
    // the overlay's panel. Empty when there are none.
    std::string SeeThrough(const std::string& frame, const std::string& from) const;
    // Whether a picture of that file name is in the frame.
    bool Shows(const std::string& file) const;

    void SavePng(const std::filesystem::path& path) const;

private:
    struct Placed {
        std::string file;  // the file name, without folders
        const platform::RgbaImage* image = nullptr;
        platform::DrawCommand command;
        int left = 0, top = 0, right = 0, bottom = 0;  // bounding box on screen, right and bottom outside
    };
    // The art's alpha under screen pixel (x, y), times the sprite's own alpha.
    static int AlphaAt(const Placed& placed, int x, int y);
    static bool SourceAt(const Placed& placed, int x, int y, int& u, int& v);
    // Whether the point lies on a picture's words.
    static bool InWords(const Placed& text, int x, int y);
    // Opaque at the point, or opaque on its four sides: inside a frame.
    static bool Encloses(const Placed& frame, int x, int y);
    static bool IsTextPicture(const std::string& file);

    std::map<std::string, platform::RgbaImage> images_;
    std::vector<Placed> placed_;
};

// The folder under the build where the test keeps its renders.
std::filesystem::path LayoutRenderFolder();
