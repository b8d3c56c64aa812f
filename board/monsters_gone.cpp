#include "board/monsters_gone.h"

int CountMonstersGone(const std::vector<int>& tilesPerMonster, int nextMonsterId, int waitingMonsterId) {
    int gone = 0;
    for (int id = 1; id < nextMonsterId; ++id) {
        if (id == waitingMonsterId) continue;
        if (id >= static_cast<int>(tilesPerMonster.size()) || tilesPerMonster[id] == 0) ++gone;
    }
    return gone;
}
