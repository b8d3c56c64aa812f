#pragma once

#include <vector>

#include "flow/score_type.h"

// The built-in best curve of a mode, 36 cumulative values for levels 1 to 36,
// shown under the name "vosk" until a player of the roster beats its total.
// A type outside the five modes gets 1000 points a level.
std::vector<int> ReferenceCurve(ScoreType type);
