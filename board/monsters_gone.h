#pragma once

#include <vector>

// How many monsters have left the board for good: every monster made so far
// (ids 1 to nextMonsterId - 1) that has no tile on the board, other than
// those in the player's hand (the one still waiting in its box, one lifted
// off the board). `tilesPerMonster` is the board's count of tiles per monster
// id (CGrid::CountTilesPerMonster). Counting only the ids below the highest
// one on the board unless the pass destroyed something would let a destroyed
// monster count again, and the monsters left shown to the player rise; this
// count never falls while monsters are only made and destroyed.
int CountMonstersGone(const std::vector<int>& tilesPerMonster, int nextMonsterId, const std::vector<int>& idsInHand);
