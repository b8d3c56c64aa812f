/*
 * Builds the table that lets the help page tests treat five unrelated classes alike. An entry
 * holds a factory, a function that reads the page's script states as plain integers, the page
 * script's final state and the pictures the page uses. Tests make a page through the factory and
 * hand its entry to LoopWatch, which calls the state function after each tick and compares the
 * numbers with the previous ones.
 */
#include <string>
#include <vector>

#include "screens/monsters_help_screen.h"
#include "screens/puzzle_help_screen.h"
#include "screens/stacks_help_screen.h"
#include "screens/timed_monsters_help_screen.h"
#include "screens/timed_puzzle_help_screen.h"
#include "tests/screens/help_screen_harness.h"

namespace {

// Keeps the first mention of an image and drops repeats, so a test that hides the images one by
// one runs once per file.
template <typename Table>
std::vector<std::string> ImagesOf(const Table& pictures) {
    std::vector<std::string> images;
    for (const HelpPicture& picture : pictures) {
        if (std::find(images.begin(), images.end(), picture.image) == images.end()) {
            images.emplace_back(picture.image);
        }
    }
    return images;
}

// The reference cast throws std::bad_cast when a state function is given another kind of page.
template <typename T>
const T& As(const HelpScreen& screen) {
    return dynamic_cast<const T&>(screen);
}

}  // namespace

std::vector<HelpKind> AllHelpKinds() {
    return {
        {"PuzzleHelpScreen", "PuzzleHelpScreen", [] { return std::make_unique<PuzzleHelpScreen>(); },
         [](const HelpScreen& s) {
             // The page state must stay first: LoopWatch compares element 0 with the last page
             // state and counts loops only from element 1 on.
             const auto& h = As<PuzzleHelpScreen>(s);
             return std::vector<int>{static_cast<int>(h.GetPageState()), static_cast<int>(h.GetClickDemoState()),
                                     static_cast<int>(h.GetTurnDemoState()), static_cast<int>(h.GetWinDemoState()),
                                     static_cast<int>(h.GetWhiteDemoState())};
         },
         static_cast<int>(puzzle_help::PageState::Done), ImagesOf(puzzle_help::kPictures)},
        {"TimedPuzzleHelpScreen", "PuzzleHelpScreen", [] { return std::make_unique<TimedPuzzleHelpScreen>(); },
         [](const HelpScreen& s) {
             const auto& h = As<TimedPuzzleHelpScreen>(s);
             return std::vector<int>{static_cast<int>(h.GetPageState()), static_cast<int>(h.GetClockDemoState())};
         },
         static_cast<int>(timed_puzzle_help::PageState::Done), ImagesOf(timed_puzzle_help::kPictures)},
        {"MonstersHelpScreen", "MonstersHelpScreen", [] { return std::make_unique<MonstersHelpScreen>(); },
         [](const HelpScreen& s) {
             const auto& h = As<MonstersHelpScreen>(s);
             return std::vector<int>{static_cast<int>(h.GetPageState()), static_cast<int>(h.GetTurnAndDragState()),
                                     static_cast<int>(h.GetMonsterDemoState()), static_cast<int>(h.GetTrayDemoState()),
                                     static_cast<int>(h.GetTileDemoState())};
         },
         static_cast<int>(monsters_help::PageState::Done), ImagesOf(monsters_help::kPictures)},
        {"TimedMonstersHelpScreen", "MonstersHelpScreen", [] { return std::make_unique<TimedMonstersHelpScreen>(); },
         [](const HelpScreen& s) {
             const auto& h = As<TimedMonstersHelpScreen>(s);
             return std::vector<int>{static_cast<int>(h.GetPageState()), static_cast<int>(h.GetClockDemoState())};
         },
         static_cast<int>(timed_monsters_help::PageState::Done), ImagesOf(timed_monsters_help::kPictures)},
        {"StacksHelpScreen", "StacksHelpScreen", [] { return std::make_unique<StacksHelpScreen>(); },
         [](const HelpScreen& s) {
             // The intro script plays the page script's part here, so the final state below comes
             // from IntroState too.
             const auto& h = As<StacksHelpScreen>(s);
             return std::vector<int>{static_cast<int>(h.GetIntroState()), static_cast<int>(h.GetSpaceDemoState()),
                                     static_cast<int>(h.GetArrowDemoState()), static_cast<int>(h.GetWellDemoState())};
         },
         static_cast<int>(stacks_help::IntroState::Done), ImagesOf(stacks_help::kPictures)},
    };
}
