#pragma once

#include <vector>

// How many monsters have left the board for good: every monster made so far
// (ids 1 to nextMonsterId - 1) that has no tile on the board, other than
// the one still waiting to be placed. `tilesPerMonster` is the board's count
// of tiles per monster id (CGrid::CountTilesPerMonster); a waiting id of 0
// means none waits. The count never falls while monsters are only made and
// destroyed, so the monsters left shown to the player never rise.
int CountMonstersGone(const std::vector<int>& tilesPerMonster, int nextMonsterId, int waitingMonsterId);
