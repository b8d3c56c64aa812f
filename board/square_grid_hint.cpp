// The Puzzle hint: a tile that some quarter turn could make fit, judged on
// the edge array, with a pulsing cursor over it.

#include <cstdio>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/grow_and_vanish.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"
#include "platform/debug_log.h"

namespace {

// Indexed like the sides, north, east, south, west, and used only for the debug log.
constexpr const char* kSideWords[4] = {"Nord", "Est", "Sud", "Ouest"};

}  // namespace

// Tells whether a tile showing value on this side could fit there, now or after the neighbour is
// turned. Sides are judged one by one, so a pass does not promise that one turn of the neighbour
// suits everything around it.
bool CSquareGrid::HintSidePasses(int x, int y, int side, int value) const {
    const int nx = x + kSideDx[side];
    const int ny = y + kSideDy[side];
    // Looking at side 0 is enough to detect a black neighbour, because the tile factories give
    // black tiles four black sides.
    if (!IsInGrid(nx, ny) || value == kBlackSide || GetEdge(nx, ny, 0) == kBlackSide) {
        return false;
    }
    const int opposite = (side + 2) % 4;
    const int facing = GetEdge(nx, ny, opposite);
    if (value == facing || value == 0 || facing == 0) {
        return true;
    }
    // Turning the neighbour could bring a matching or blank side round.
    if (!IsCellPlayable(nx, ny)) {
        return false;
    }
    // With value 3 and a neighbour facing with 2, a 3 or a blank on one of its other sides is
    // enough.
    for (int other = 0; other < 4; ++other) {
        if (other == opposite) continue;
        const int v = GetEdge(nx, ny, other);
        if (v == value || v == 0) return true;
    }
    return false;
}

void CSquareGrid::ShowHintCursors(Point cell) {
    if (g_Renderer == nullptr) {
        return;
    }
    const Point at = CellToPixel(cell.x, cell.y);
    const Point centre{at.x + 32, at.y + 32};
    // Five cursors share one centre and pulse one after another, their fades given delays of 0,
    // 15, 30, 45 and 60. Each has its own holder because each runs its own sequence.
    for (int k = 0; k < 5; ++k) {
        const SpriteHandle cursor = MakeEffectSprite("Data/Images/PuzzleHelpCursor.png", 0, 0, 0xFFFFFFFFu, 0);
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<FadeIn>(15 * k, 2, 100, 0));
        sequence->Add(std::make_unique<GrowAndVanish>(0.25f, 1.2f, 0, 0.05f));
        // Capturing centre by reference is fine: AddBoardEffect calls the function before it
        // returns and does not keep it.
        AddBoardEffect({cursor}, std::move(sequence), [&](SpriteGroup& holder) {
            holder.SetScale(0.25f, 0.25f);
            holder.SetCentre(centre.x, centre.y);
        });
    }
}

// Nothing on the board is turned; only a copy of each tile's sides is rotated. A tile enters the
// list once at most, at the first turn that passes, and one that fits as it stands qualifies too.
bool CSquareGrid::ShowHint() {
    const bool logging = platform::IsDebugLogOpen();
    std::vector<Point> candidates;
    for (const auto& tile : tiles_) {
        if (!tile) continue;
        const Point at = tile->GetPosition();
        Point cell;
        // A tile off the board (still on its way) is no hint, and no reason to
        // give up on the others.
        if (!PixelToCell(at.x + 32, at.y + 32, cell)) continue;
        int values[4];
        for (int side = 0; side < 4; ++side) values[side] = GetEdge(cell.x, cell.y, side);
        for (int turn = 0; turn < 4; ++turn) {
            int passed = 0;
            // passed is both the side under test and the number passed so far, so the first
            // failing side ends this turn.
            while (passed < 4 && HintSidePasses(cell.x, cell.y, passed, values[passed])) {
                if (logging) {
                    const int nx = cell.x + kSideDx[passed];
                    const int ny = cell.y + kSideDy[passed];
                    char line[160];
                    std::snprintf(line, sizeof line, "OriOK=%d : Box (%d,%d), Couleur%s=%d, Case%s=%d,%d,%d,%d",
                                  passed + 1, cell.x, cell.y, kSideWords[passed], values[passed], kSideWords[passed],
                                  GetEdge(nx, ny, 0), GetEdge(nx, ny, 1), GetEdge(nx, ny, 2), GetEdge(nx, ny, 3));
                    platform::WriteDebugLine(line);
                }
                ++passed;
            }
            if (passed == 4) {
                candidates.push_back(cell);
                break;
            }
            // The sides as the next left quarter turn would present them.
            const int north = values[0];
            // Sides 1, 2, 3, 4 become 2, 3, 4, 1: what faced east now faces north.
            values[0] = values[1];
            values[1] = values[2];
            values[2] = values[3];
            values[3] = north;
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const Point chosen = candidates[RandomInt(static_cast<int>(candidates.size()))];
    char line[64];
    std::snprintf(line, sizeof line, "CASE CHOISIE = %d,%d", chosen.x, chosen.y);
    platform::WriteDebugLine(line);
    ShowHintCursors(chosen);
    return true;
}
