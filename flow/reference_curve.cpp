/*
 * Copies one column of the level-by-type table into a vector; a type without a column gets 1000
 * points per level instead, so the third value is 3000.
 */
#include "flow/reference_curve.h"

#include "flow/reference_curve_table.h"

std::vector<int> ReferenceCurve(ScoreType type) {
    const int column = static_cast<int>(type);
    std::vector<int> curve;
    curve.reserve(kReferenceLevels);
    for (int level = 0; level < kReferenceLevels; ++level) {
        const bool known = column >= 0 && column < static_cast<int>(kReferenceCurves[0].size());
        curve.push_back(known ? kReferenceCurves[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)]
                              : 1000 * (level + 1));
    }
    return curve;
}
