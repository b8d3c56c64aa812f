// One step of the Puzzle board's border ring: every triangle moves to the
// next slot clockwise, straight along a side, turning in place at an inner
// corner, or swinging round an outer corner.

#include <cstdio>

#include "board/border_triangle.h"
#include "board/square_grid.h"
#include "engine/effect.h"
#include "engine/effects/move_and_spin.h"
#include "engine/effects/move_to.h"
#include "engine/effects/quarter_turn_right.h"
#include "engine/sequence.h"
#include "platform/debug_log.h"

void CSquareGrid::RotateBorderRing() {
    // The swing round an outer corner passes a point a sixth of a cell out.
    const int c = static_cast<int>(static_cast<unsigned>(cellSize_) / 6u);
    for (std::size_t i = 0; i < borderTriangles_.size(); ++i) {
        BorderTriangle& triangle = *borderTriangles_[i];
        if (triangle.GetHolderCount() == 0) continue;  // nothing drawn, nothing to move
        const Point at = triangle.GetPosition();
        const int direction = triangle.GetDirection();
        int slot = -1;
        for (int s = 0; s < GetRingSlotCount(); ++s) {
            if (ringPositions_[s] == at && ringDirections_[s] == direction) {
                slot = s;
                break;
            }
        }
        // Only a triangle stopped between two slots matches none: it stays.
        if (slot < 0) {
            char line[128];
            std::snprintf(line, sizeof line,
                          "RotateBorderRing : le triangle n°%d (%d,%d) n'est sur aucune case de l'anneau",
                          static_cast<int>(i), at.x, at.y);
            platform::WriteDebugLine(line);
            continue;
        }
        const Point next = ringNextPositions_[slot];
        const int nextDirection = ringNextDirections_[slot];
        if (direction == nextDirection) {
            triangle.SetEffect(std::make_unique<MoveTo>(next.x, next.y, 0, 2));
        } else if (at == next) {
            triangle.SetEffect(std::make_unique<QuarterTurnRight>(30));
        } else {
            Point via;
            switch (nextDirection) {
            case 1:
                via = {next.x + c, at.y - c};
                break;
            case 3:
                via = {next.x - c, at.y + c};
                break;
            case 0:
                via = {at.x - c, next.y - c};
                break;
            default:
                via = {at.x + c, next.y + c};
                break;
            }
            auto swing = std::make_unique<Sequence>();
            swing->Add(std::make_unique<MoveAndSpin>(via.x, via.y, 45.0f, 0, 15));
            swing->Add(std::make_unique<MoveAndSpin>(next.x, next.y, 45.0f, 0, 15));
            triangle.SetEffect(std::move(swing));
        }
        // The effect has taken its start already; the triangle stands in its
        // new slot from now on.
        triangle.SetPosition(next.x, next.y);
    }
    RebuildEdgeArray(false);
}
