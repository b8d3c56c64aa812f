/*
 * Turns names and numbers into rows of picture sprites. Both builders check their arguments first,
 * then create a sprite per glyph through g_Renderer, place its record directly and hand the handle
 * to the group and the caller's list. Letter sizes come from kLetterMetrics, while digits use one
 * fixed advance and height. The returned sizes let the caller lay out the row without measuring
 * sprites.
 */
#include "engine/glyph_text.h"

#include <algorithm>

#include "engine/int_to_string.h"
#include "engine/letter_table.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "engine/sprite_group.h"

namespace {

constexpr int kNameBaseline = 40;
constexpr double kDigitAdvance = 20.0;
constexpr double kDigitHeight = 37.0;

// ASCII only: the roster may hold 8-bit characters, which are no letters here.
int LetterIndex(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    return -1;
}

// Refusing a list that already holds handles keeps a second call from building the same row twice.
bool CanBuild(const SpriteGroup* group, const std::vector<SpriteHandle>* handles) {
    return group != nullptr && handles != nullptr && handles->empty() && g_Renderer != nullptr;
}

}  // namespace

Size GetLetterSize(const std::string& letter) {
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') {
        return {0, 0};
    }
    const LetterMetrics& metrics = kLetterMetrics[static_cast<std::size_t>(letter[0] - 'a')];
    return {metrics.width, metrics.keyHeight};
}

int LetterHeightClass(const std::string& letter) {
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') {
        return 0;
    }
    return kLetterMetrics[static_cast<std::size_t>(letter[0] - 'a')].heightClass;
}

Size MakeNameSprites(const std::string& name, SpriteGroup* group, std::vector<SpriteHandle>* handles, int* outHeight,
                     float scale) {
    if (!CanBuild(group, handles)) {
        return {0, 0};
    }
    int x = 0;
    int tallest = 0;
    int firstHeight = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const int index = LetterIndex(name[i]);
        int heightClass = 0;
        // A '1' moves on by 35 pixels without a sprite; other non-letters take no room at all, so
        // the list can be shorter than the name.
        int advance = name[i] == '1' ? kNameGapAdvance : 0;
        if (index >= 0) {
            const LetterMetrics& metrics = kLetterMetrics[static_cast<std::size_t>(index)];
            heightClass = metrics.heightClass;
            advance = metrics.width;
            const std::string path = std::string("Data/Images/NameLetter") + static_cast<char>('a' + index) + ".png";
            const SpriteHandle sprite = g_Renderer->CreatePicture(path);
            // Tall letters stand 10 pixels higher than short ones.
            SpriteRecord& record = g_Renderer->GetSprite(sprite);
            record.x = x;
            // Tall letters land at y 0 and short ones at 10.
            record.y = kNameBaseline - heightClass;
            handles->push_back(sprite);
            group->AddLayer(sprite);
        }
        // Each advance is rounded by itself: "ab" at scale 0.5 gives 19 + 19 = 38, though 77 * 0.5
        // is 38.5.
        x += SafeTrunc(static_cast<double>(advance) * scale);
        tallest = std::max(tallest, heightClass);
        // Stays 0 when the name is empty or begins with a gap.
        if (i == 0) {
            firstHeight = heightClass;
        }
    }
    if (outHeight != nullptr) {
        *outHeight = SafeTrunc(static_cast<double>(tallest) * scale);
    }
    return {x, SafeTrunc(static_cast<double>(firstHeight) * scale)};
}

Size MakeNumberSprites(unsigned value, int paletteIndex, SpriteGroup* group, std::vector<SpriteHandle>* handles,
                       float scale) {
    if (!CanBuild(group, handles)) {
        return {0, 0};
    }
    const std::uint32_t colour = GetPaletteColour(paletteIndex);
    // Equals the length of the text below, which keeps the indexing by p in range.
    const int digits = CountDecimalDigits(value);
    const std::string text = std::to_string(value);
    const int step = SafeTrunc(scale * kDigitAdvance);
    for (int p = 0; p < digits; ++p) {
        const std::string path = std::string("Data/Images/") + text[static_cast<std::size_t>(p)] + "c0.png";
        const SpriteHandle sprite = g_Renderer->CreatePicture(path);
        SpriteRecord& record = g_Renderer->GetSprite(sprite);
        // Made hidden: the owner fades the number in.
        record.SetColour(colour);
        record.alpha = 0;
        record.x = step * p;
        record.y = 0;
        group->AddLayer(sprite);
        handles->push_back(sprite);
    }
    // The width is rounded once, over the whole row: three digits at scale 0.33 stand 6 apart but
    // report 19, not 18.
    return {SafeTrunc(static_cast<float>(digits) * scale * kDigitAdvance), SafeTrunc(scale * kDigitHeight)};
}
