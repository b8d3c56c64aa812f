// The stall evidence read from a Monsters screen in play: what it takes from
// the screen (the board, the waiting monster, the tray in the order it deals)
// and its verdict on an opening position.

#include <algorithm>

#include "board/grid.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "tests/screens/blocks_screen_test_bed.h"
#include "tests/support/monsters_stall_search.h"

using MonstersStallEvidenceTest = BlocksScreenTest;

TEST_F(MonstersStallEvidenceTest, TheOpeningPositionIsReadWholeAndHasALayout) {
    MakeBuiltIn(1);
    ReachPlay();
    WaitForMonster();
    const StallPosition position = ReadStallPosition(*screen);
    EXPECT_EQ(std::count(position.playable.begin(), position.playable.end(), 1),
              screen->GetBoard()->CountPlayableCells());
    ASSERT_EQ(position.pieces.size(), 1u + screen->GetTray()->GetTileCount());
    const StallPiece& monster = position.pieces[0];
    EXPECT_EQ(monster.from, StallPiece::From::WaitingMonster);
    EXPECT_EQ(monster.cells.size(), static_cast<std::size_t>(screen->GetWaitingMonster()->GetTileCount()));
    EXPECT_EQ(monster.cells[0], (Point{0, 0}));
    // The tray deals from its last place down.
    for (std::size_t i = 1; i < position.pieces.size(); ++i) {
        EXPECT_EQ(position.pieces[i].from, StallPiece::From::Tray);
        EXPECT_EQ(position.pieces[i].place, screen->GetTrayCount() + 1 - static_cast<int>(i));
    }

    const std::string evidence = StallEvidence(*screen, 100000);
    EXPECT_EQ(evidence.rfind("player's weakness: an arrangement without a bad fit exists", 0), 0u) << evidence;
    EXPECT_NE(evidence.find("the board finds no mismatch in it"), std::string::npos) << evidence;
    EXPECT_NE(evidence.find("waiting monster 1 to"), std::string::npos) << evidence;
}
