// The end-of-level bonus for empty playable cells: a star on each, lit in
// board order and put out in reverse, and a pop-up of its worth, which grows
// as the count nears the number of playable cells.

#include "board/rule_tables.h"
#include "board/square_grid.h"
#include "engine/effect.h"
#include "engine/effects/climb_and_fade.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"

namespace {

// The last step in table order whose threshold is met sets the worth, so the order of
// kEmptyCellSteps matters; with none met a cell is worth 1. With 20 playable cells, a step with
// cellsFromEnd 3 applies from the 17th empty cell on.
int EmptyCellWorth(int emptyCount, int playableCells) {
    int points = 1;
    for (const EmptyCellStep& step : kEmptyCellSteps) {
        // Compared unsigned: on a small board a threshold below 0 is never met.
        if (static_cast<unsigned>(emptyCount) >= static_cast<unsigned>(playableCells - step.cellsFromEnd)) {
            points = step.points;
        }
    }
    return points;
}

}  // namespace

// Returns the number of empty cells, while their points go into `counter` at once, ahead of the
// delayed animation. Without a renderer nothing is scored either.
int CSquareGrid::AwardEmptyCells(int& counter, bool numbersToFront) {
    if (g_Renderer == nullptr) {
        return 0;
    }
    const int playable = CountPlayableCells();
    int empty = 0;
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (!IsCellPlayable(x, y) || FindTileAtCell(x, y, nullptr)) continue;
            ++empty;
            const Point at = CellToPixel(x, y);
            const int order = CellIndex(x, y);

            const SpriteHandle star = MakeEffectSprite("Data/Images/StarCounter.png", at.x, at.y, 0xFFFFFFFFu, 0);
            auto holder = std::make_unique<SpriteGroup>();
            holder->AddLayer(star);
            auto sequence = std::make_unique<Sequence>();
            sequence->Add(std::make_unique<FadeIn>(order, 10, 100, 0));
            // This delay is columns_ * rows_ - order + 40, so it drops by one per cell in board
            // order: on 8 columns by 10 rows it is 120 for (0, 0) and 41 for (7, 9).
            sequence->Add(std::make_unique<FadeOut>((columns_ - x) * rows_ - y + 40, 10));
            holder->SetEffect(std::move(sequence));
            bonusSprites_.push_back(star);
            bonusHolders_.push_back(std::move(holder));

            // `empty` already includes this cell, so each cell is priced by its own rank and
            // earlier cells keep their lower worth.
            const int points = EmptyCellWorth(empty, playable);
            const int dy = RandomInt(7);
            const int dx = RandomInt(7);
            const std::uint32_t tint = GetPaletteColour(1);
            const Point plus{at.x + 2 + dx, at.y + 29 + dy};
            std::vector<SpriteHandle> sprites{MakeEffectSprite("Data/Images/Plusc0.png", plus.x, plus.y, tint, 0)};
            const std::string digits = std::to_string(points);
            for (std::size_t k = 0; k < digits.size(); ++k) {
                // Digits start 15 pixels right of the plus and step by 20: for 25 they stand at
                // plus.x + 15 and plus.x + 35.
                sprites.push_back(MakeEffectSprite(std::string("Data/Images/") + digits[k] + "c0.png",
                                                   plus.x + 15 + 20 * static_cast<int>(k), plus.y, tint, 0));
            }
            AddBoardEffect(sprites, std::make_unique<ClimbAndFade>(2, order + RandomInt(10) + 10, 50));
            counter += points;
        }
    }
    if (numbersToFront) {
        // The stars are held in bonusSprites_, so this loop leaves them where they are. It skips
        // handles of 0, which stand for images that could not be made.
        for (SpriteHandle sprite : effectSprites_) {
            if (sprite != 0) g_Renderer->BringToFront(sprite);
        }
    }
    return empty;
}

int CSquareGrid::AwardEmptyCellBonus() {
    // The numbers stand over the stars.
    return AwardEmptyCells(stacksPoints_, true);
}

// Here the numbers keep their drawing order, and the points go to the Monsters counter alone.
int CSquareGrid::AwardEmptyCellBonusMonsters() {
    return AwardEmptyCells(monstersPoints_, false);
}
