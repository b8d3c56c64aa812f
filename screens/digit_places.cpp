/*
 * Draws numbers from digit sprites kept in one flat vector, in blocks of ten with the units first.
 * AppendDigitPlace adds a block, ShowDigits picks one picture per block by alpha, and
 * LayOutDigitPlaces moves the blocks. Only the order of the vector tells a sprite's place and
 * digit, so it must not change.
 */
#include "screens/digit_places.h"

#include <cstddef>
#include <string>

#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"
#include "screens/panel_sprite.h"

namespace {

constexpr int kDigitsPerPlace = 10;

std::string DigitPath(int digit) {
    return "Data/Images/" + std::to_string(digit) + "c0.png";
}

}  // namespace

void AppendDigitPlace(std::vector<SpriteHandle>& sprites, Point position) {
    for (int digit = 0; digit < kDigitsPerPlace; ++digit) {
        sprites.push_back(MakePanelSprite(DigitPath(digit), position));
    }
}

void ShowDigits(const std::vector<SpriteHandle>& sprites, int value, int alpha) {
    for (const SpriteHandle sprite : sprites) {
        SetSpriteAlpha(sprite, 0);
    }
    const int places = static_cast<int>(sprites.size()) / kDigitsPerPlace;
    // A negative value shows as 0, and digits beyond the places are dropped: 1234 on three places
    // shows 234.
    unsigned rest = value < 0 ? 0u : static_cast<unsigned>(value);
    for (int place = 0; place < places; ++place) {
        const std::size_t digit = rest % 10u;
        SetSpriteAlpha(sprites[static_cast<std::size_t>(place * kDigitsPerPlace) + digit], alpha);
        rest /= 10u;
    }
}

void LayOutDigitPlaces(const std::vector<SpriteHandle>& sprites, Point highest) {
    const int places = static_cast<int>(sprites.size()) / kDigitsPerPlace;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i] == 0) {
            continue;
        }
        const int place = static_cast<int>(i) / kDigitsPerPlace;
        SpriteRecord& record = g_Renderer->GetSprite(sprites[i]);
        // With three places and highest.x at 100, the units land at 130, the tens at 110 and the
        // hundreds at 90.
        record.x = highest.x - kDigitAdvance / 2 + kDigitAdvance * (places - 1 - place);
        record.y = highest.y;
    }
}
