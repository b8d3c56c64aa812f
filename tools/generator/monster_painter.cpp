/*
 * Paints rows named Monster plus a type from 1 to 12 and an optional turn in degrees: Monster12_90
 * gives type 12, one quarter turn.
 */
#include <string>

#include "monster_art.h"
#include "names.h"
#include "painters.h"

namespace art {

bool PaintMonsters(const AssetRow& row, Canvas& canvas) {
    if (!StartsWith(row.name, "Monster") || row.name == "MonstersLeft" || StartsWith(row.name, "MonstersLeft"))
        return false;
    std::string rest = row.name.substr(7);
    int turns = 0;
    if (const auto bar = rest.find('_'); bar != std::string::npos) {
        turns = std::stoi(rest.substr(bar + 1)) / 90;
        rest = rest.substr(0, bar);
    }
    const auto type = NumberAfter(rest, "");
    if (!type || *type < 1 || *type > 12) return false;
    // The head is picked from the unturned cells, so the face stays on one body cell.
    DrawMonster(canvas, MonsterCells(*type, turns), MonsterHead(MonsterCells(*type, 0)), MonsterColour(*type));
    return true;
}

}  // namespace art
