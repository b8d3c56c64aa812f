/*
 * Tests each id handed out so far and counts those neither in hand nor on the board.
 */
#include "board/monsters_gone.h"

#include <algorithm>

int CountMonstersGone(const std::vector<int>& tilesPerMonster, int nextMonsterId, const std::vector<int>& idsInHand) {
    int gone = 0;
    for (int id = 1; id < nextMonsterId; ++id) {
        if (std::find(idsInHand.begin(), idsInHand.end(), id) != idsInHand.end()) continue;
        // The table may be shorter than the id range: with size 3, id 4 has no tiles.
        if (id >= static_cast<int>(tilesPerMonster.size()) || tilesPerMonster[id] == 0) ++gone;
    }
    return gone;
}
