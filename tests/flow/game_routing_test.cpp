/*
 * Checks which screen hears the player's input when overlays lie over the current one. Each case
 * opens its overlays in a fresh game, sends every event in a table straight to the game and reads
 * what the stage screens noted in their journal. Taking the journal also empties it, so each check
 * sees only the notes made since the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_test_fixture.h"

namespace {

using Journal = std::vector<std::string>;

enum class Open { Nothing, PopUp, ScoreScreen, PlayerChoice, PopUpAndScoreScreen };

// One input to send, with the text its receiver is expected to write down.
struct Event {
    const char* name;
    std::function<void(Game&)> send;
    // What the receiving screen notes, after its name and a dot.
    const char* note;
};

// The coordinates differ from event to event, so a handler that passes on the wrong event or mixes
// up x and y shows in the note.
const std::vector<Event> kEvents = {
    {"left button up", [](Game& g) { g.OnLButtonUp(1, 10, 20); }, "OnLButtonUp(10,20)"},
    {"mouse move", [](Game& g) { g.OnMouseMove(0, 11, 21); }, "OnMouseMove(11,21)"},
    {"left button down", [](Game& g) { g.OnLButtonDown(1, 12, 22); }, "OnLButtonDown(12,22)"},
    {"right button down", [](Game& g) { g.OnRButtonDown(2, 13, 23); }, "OnRButtonDown(13,23)"},
    {"right button up", [](Game& g) { g.OnRButtonUp(2, 14, 24); }, "OnRButtonUp(14,24)"},
    {"double click", [](Game& g) { g.OnLButtonDblClk(1, 15, 25); }, "OnLButtonDblClk(15,25)"},
    {"key down", [](Game& g) { g.OnKeyDown(40, 0, 0); }, "OnKeyDown(40)"},
    {"key up", [](Game& g) { g.OnKeyUp(32, 1, 0); }, "OnKeyUp(32)"},
};

// Tells the two kinds apart by the start of the note, so the right button's release does not count
// as one.
bool IsReleaseOrMove(const Event& event) {
    return std::string(event.note).starts_with("OnLButtonUp") || std::string(event.note).starts_with("OnMouseMove");
}

class GameRoutingTest : public GameTest {
protected:
    // Leaves the game with the wanted overlays open and the journal empty. The pop-up comes first
    // because it needs a tick in which the puzzle screen's word is taken, and an open score screen
    // would hold that word back.
    void OpenOverlays(Open open) {
        StartWithPlayer();
        Play("PlayPuzzle");
        if (open == Open::PopUp || open == Open::PopUpAndScoreScreen) {
            stage.Get("PuzzleScreen").SetCommand("Menu");
            game->Update();
        }
        if (open == Open::ScoreScreen || open == Open::PopUpAndScoreScreen) {
            game->ShowScoreCurves(ScoreType::Puzzle);
        }
        if (open == Open::PlayerChoice) {
            // The choice opens by itself once the roster is empty; here the
            // menu's word opens it over the main menu.
            stage.Get("PuzzleScreen").SetCommand("GameLost");
            game->Update();
            stage.Get("MasterScreen").SetCommand("ChangePlayer");
            game->Update();
        }
        stage.Take();
    }
};

TEST_F(GameRoutingTest, EachEventGoesToTheFirstOpenOverlayOrIsDropped) {
    struct Case {
        Open open;
        const char* name;
        // Who hears left-button releases and mouse moves, and who the rest;
        // empty for dropped.
        std::string releasesAndMoves;
        // The score screen and the player choice hear only releases and moves, so this is empty
        // for both.
        std::string others;
    };
    const std::vector<Case> cases = {
        {Open::Nothing, "nothing open", "PuzzleScreen.", "PuzzleScreen."},
        {Open::PopUp, "pop-up", "PopUp.", "PopUp."},
        {Open::ScoreScreen, "score screen", "Score.", ""},
        {Open::PlayerChoice, "player choice", "Choice.", ""},
        // The pop-up comes before the score screen.
        {Open::PopUpAndScoreScreen, "pop-up and score screen", "PopUp.", "PopUp."},
    };
    for (const Case& c : cases) {
        OpenOverlays(c.open);
        for (const Event& event : kEvents) {
            SCOPED_TRACE(std::string(c.name) + ", " + event.name);
            event.send(*game);
            // The receiver's prefix and the event's note form the one line expected, such as
            // "PopUp.OnKeyUp(32)"; an empty receiver means an empty journal.
            const std::string& receiver = IsReleaseOrMove(event) ? c.releasesAndMoves : c.others;
            EXPECT_EQ(stage.Take(), receiver.empty() ? Journal{} : Journal{receiver + event.note});
        }
        // Ends this case's game and drops the notes its screens make as they go, before the next
        // case starts anew.
        game.reset();
        stage.Take();
    }
}

TEST_F(GameRoutingTest, WhilePausedOnlyThePopUpHearsAndItsEscapeResumes) {
    OpenOverlays(Open::PopUp);
    game->OnKeyUp(27, 1, 0);
    game->OnRButtonDown(0, 3, 4);
    EXPECT_EQ(stage.Take(), (Journal{"PopUp.OnKeyUp(27)", "PopUp.OnRButtonDown(3,4)"}));
    // Escape is only passed on when it arrives; the closing begins in the next tick.
    game->Update();
    EXPECT_TRUE(Contains(stage.Take(), "PopUp.BeginClose"));
}

}  // namespace
