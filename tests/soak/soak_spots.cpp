/*
 * Turns the game's present state into a weighted list of rectangles to click. SpotsOf picks one
 * source in a fixed order (player choice, pop-up, score screen, current screen), so an open
 * overlay hides the spots of the screen under it. The helpers append to the caller's list; a spot
 * that leaves out its last members does not end the process and has weight 1. Nothing is kept
 * between calls, so a list holds only for the state it was built from.
 */
#include "tests/soak/soak_spots.h"

#include <string>

#include "engine/screen.h"
#include "flow/choose_player_screen.h"
#include "flow/game.h"
#include "flow/master_screen.h"
#include "flow/master_screen_layout.h"
#include "flow/pop_up_layout.h"
#include "flow/score_screen_layout.h"
#include "screens/blocks_screen_layout.h"
#include "screens/game_screen_layout.h"
#include "screens/puzzle_screen_layout.h"
#include "screens/stacks_screen_layout.h"

namespace {

// A square of the given half side around a point.
constexpr HitRect Around(Point centre, int half) {
    return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

void AddPlayerChoice(const PlayerChoiceOverlay& overlay, std::vector<SoakSpot>& spots) {
    // The letter keys' places come from the concrete screen, hence the cast; another kind of
    // overlay still gets the fixed spots below.
    if (const auto* choice = dynamic_cast<const ChoosePlayerScreen*>(&overlay)) {
        for (int letter = 0; letter < kKeyCount; ++letter) {
            spots.push_back({choice->GetKeyRect(letter)});
        }
    }
    spots.push_back({kSpaceRect});
    spots.push_back({kDeleteRect});
    spots.push_back({kNewNameRect, false, 3});
    spots.push_back({kChoiceOkRect, false, 8});
    spots.push_back({kArrowUpRect, false, 6});
    spots.push_back({kArrowDownRect, false, 6});
}

void AddPopUp(int centreX, std::vector<SoakSpot>& spots) {
    for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
        // The flag and the weight go by index, so they depend on the order of kPopUpItems.
        spots.push_back({kPopUpItems[i].rect.At(centreX), i == kExitToDesktopItem, i == kHelpItem ? 4 : 2});
    }
    spots.push_back({kPopUpOkRect.At(centreX), false, 2});
    // The two volume rails, where the cursors are dragged.
    for (Point rail : {kEffectsRailPosition, kMusicRailPosition}) {
        const Point at = AtCentre(rail, centreX);
        // The top is the cursor's at offset 0, not the rail's own. A rail at x 600 gives 570 to
        // 640, wider on the right.
        spots.push_back({{at.x - 30, kCursorTopAtOffset0, at.x + 40, at.y + 250}, false, 2});
    }
}

void AddMenu(const MasterScreen& menu, std::vector<SoakSpot>& spots) {
    if (menu.GetPage() == MenuPage::Main) {
        for (const GameButtonLayout& button : kGameButtons) {
            spots.push_back({button.rect, false, 2});
        }
        spots.push_back({kOptionsButton.rect});
        spots.push_back({kQuitButton.rect, true});
        spots.push_back({kClickHereRect, false, 3});
    } else {
        // Reached for every page but Main. Play holds 5 of the total weight of 9.
        spots.push_back({kPlayButton.rect, false, 5});
        spots.push_back({kMenuButton.rect, false, 2});
        spots.push_back({kScoreButton.rect, false, 2});
    }
}

void AddGameScreen(const std::string& name, std::vector<SoakSpot>& spots) {
    spots.push_back({game_layout::kMenuButton.rect});
    // The names must match GetName() exactly: any other name falls through to the blocks layout
    // below.
    if (name == "PuzzleScreen" || name == "TimedPuzzleScreen") {
        spots.push_back({Around(puzzle_layout::kBoardCentre, 260), false, 12});
    } else if (name == "StacksScreen") {
        spots.push_back({stacks_layout::kStackRect, false, 6});
        spots.push_back({{200, 40, 780, 740}, false, 6});
    } else {
        const Point board{blocks_layout::kScreenCentre.x, blocks_layout::kScreenCentre.y + blocks_layout::kBoardDrop};
        spots.push_back({Around(board, 250), false, 5});
        spots.push_back({Around(blocks_layout::kTrayCentre, 60), false, 3});
        spots.push_back({{blocks_layout::kTrayCentre.x - 300, 660, blocks_layout::kTrayCentre.x + 300, 768}, false, 3});
        // The timed game's waiting tile at the top of its clock column.
        spots.push_back({{blocks_layout::kClockColumnTakeX, 100, 1000, blocks_layout::kClockBottom}, false, 1});
    }
}

}  // namespace

std::vector<SoakSpot> SpotsOf(const Game& game) {
    std::vector<SoakSpot> spots;
    const Screen* screen = game.GetCurrentScreen();
    if (game.GetPlayerChoice() != nullptr) {
        AddPlayerChoice(*game.GetPlayerChoice(), spots);
    } else if (game.GetPopUp() != nullptr) {
        // The pop-up's rectangles shift with the board's centre, so the same centre must serve its
        // items, its OK and its rails.
        AddPopUp(screen != nullptr ? screen->GetBoardCentreX() : kScreenCentreX, spots);
    } else if (game.GetScoreScreen() != nullptr) {
        spots.push_back({kScoreOkButton.rect, false, 3});
        for (const ButtonLayout* button : {&kResetButton, &kYesButton, &kNoButton}) {
            spots.push_back({button->rect});
        }
    } else if (const auto* menu = dynamic_cast<const MasterScreen*>(screen)) {
        AddMenu(*menu, spots);
    } else if (screen != nullptr) {
        AddGameScreen(screen->GetName(), spots);
    }
    // Empty when there is neither an overlay nor a current screen.
    return spots;
}
