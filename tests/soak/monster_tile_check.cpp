/*
 * Balances the Monsters screen's own tile counts: 12 made against 7 on the board, 3 in hand and 2
 * destroyed passes, while 8, 3 and 2 gives a reason listing all four numbers.
 */
#include "tests/soak/monster_tile_check.h"

#include "flow/game.h"
#include "screens/blocks_screen.h"

std::string CheckMonsterTiles(const Game& game, bool& checked) {
    const auto* monsters = dynamic_cast<const BlocksScreen*>(game.GetCurrentScreen());
    // Set before the early return, so an empty answer without a count can be told from a balanced
    // one.
    checked = monsters != nullptr;
    if (monsters == nullptr) return {};
    const BlocksScreen::MonsterTileCount count = monsters->CountMonsterTiles();
    if (count.made == count.onBoard + count.inHand + count.destroyed) return {};
    return monsters->GetName() + ": " + std::to_string(count.made) + " monster tiles made, " +
           std::to_string(count.onBoard) + " on the board, " + std::to_string(count.inHand) + " in hand, " +
           std::to_string(count.destroyed) + " destroyed";
}
