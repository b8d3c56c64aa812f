// The player choice: the panel's drop, the keyboard and what it types, the
// arrows that turn the roster, and the closing.

#include <memory>
#include <string>
#include <vector>

#include "flow/choose_player_screen.h"
#include "player/player.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

// Drives a ChoosePlayerScreen the way a player would, with mouse events at fixed points and ticks
// between them. The roster is passed in by each test and changed by the screen, so its names are
// compared after the clicks.
class ChoosePlayerScreenTest : public MenuTestBed {
protected:
    // The order of the names matters: the first entry is the player the screen shows when it
    // opens.
    static Roster MakeRoster(const std::vector<std::string>& names) {
        Roster roster;
        for (const std::string& name : names) {
            roster.push_back(std::make_unique<Player>(name));
        }
        return roster;
    }
    static std::vector<std::string> Names(const Roster& roster) {
        std::vector<std::string> names;
        for (const auto& player : roster) {
            names.push_back(player->GetName());
        }
        return names;
    }
    static void Ticks(ChoosePlayerScreen& choice, int count) {
        for (int i = 0; i < count; ++i) {
            choice.Update();
        }
    }
    // Until the panel has landed and its controls have faded in.
    static void Settle(ChoosePlayerScreen& choice) { Ticks(choice, 80); }
    // Moves the pointer to the spot before the release, as a real mouse would. No button-down is
    // sent, because the release alone counts as the click.
    static void Click(ChoosePlayerScreen& choice, Point at) {
        choice.OnMouseMove(0, at.x, at.y);
        choice.OnLButtonUp(0, at.x, at.y);
    }
    // Gives a point inside a letter's key, from columns 100 px apart and rows 67 px apart. For
    // 'h', i is 7, so column 1 and row 1 give (362, 362). Only 'a' to 'z' have a key here; Space
    // and Delete have points of their own.
    static Point Key(char letter) {
        const int i = letter - 'a';
        return {262 + 100 * (i % 6), 265 + 67 * (i / 6) + 30};
    }
    static void Type(ChoosePlayerScreen& choice, const std::string& letters) {
        for (const char c : letters) {
            Click(choice, Key(c));
        }
    }
    // The images of the shown name, without their folder and the ".png".
    std::string ShownLetters(const ChoosePlayerScreen& choice) {
        std::string letters;
        for (const SpriteHandle letter : choice.GetNameLetters()) {
            const std::string image = ImageOf(letter);
            // The character right after the common prefix is the letter:
            // "Data/Images/NameLettera.png" gives "a".
            letters += image.substr(std::string("Data/Images/NameLetter").size(), 1);
        }
        return letters;
    }
    // Ticks until the closing has ended. The limit of 200 ticks makes a screen that never finishes
    // fail its test instead of hanging it.
    static bool CloseFully(ChoosePlayerScreen& choice) {
        for (int i = 0; i < 200 && !choice.IsDone(); ++i) {
            choice.Update();
        }
        return choice.IsDone();
    }

    // Points on the controls where they stand once the panel has landed, so a click on them is
    // meaningful only after Settle().
    static constexpr Point kSpace = {460, 550};
    static constexpr Point kDelete = {650, 540};
    static constexpr Point kOk = {500, 640};
    static constexpr Point kUp = {700, 150};
    static constexpr Point kDown = {700, 210};
    static constexpr Point kNewName = {500, 400};
};

// Each key is 98 by 65 px, which leaves a gap of 2 px between neighbours. Index 25 is column 1 of
// row 4, so its left edge is 213 + 100 = 313 and its top is 265 + 4 * 67 = 533.
TEST_F(ChoosePlayerScreenTest, TheKeyboardIsLaidOutInRowsOfSix) {
    Roster roster;
    ChoosePlayerScreen choice(roster);
    EXPECT_EQ(choice.GetKeyRect(0).left, 213);
    EXPECT_EQ(choice.GetKeyRect(0).top, 265);
    EXPECT_EQ(choice.GetKeyRect(0).right, 311);
    EXPECT_EQ(choice.GetKeyRect(0).bottom, 330);
    // A short letter stands 10 px below a tall one's top, so that the row
    // shares one baseline: a, then b of the same row.
    EXPECT_EQ(choice.GetKeyPosition(0), (Point{243, 275}));
    EXPECT_EQ(choice.GetKeyPosition(1), (Point{343, 265}));
    EXPECT_EQ(ImageOf(choice.GetKey(0)), "Data/Images/NameLettera.png");
    EXPECT_EQ(choice.GetKeyRect(25).left, 313);
    EXPECT_EQ(choice.GetKeyRect(25).top, 533);
    EXPECT_EQ(choice.GetKeyRect(25).right, 411);
    EXPECT_EQ(choice.GetKeyRect(25).bottom, 598);
    EXPECT_EQ(ImageOf(choice.GetKey(25)), "Data/Images/NameLetterz.png");
}

// With no player to choose, the screen starts in name entry showing "new", which counts as an
// empty entry. OK on it adds a player called "player", and the screen is done only after its
// closing has run.
TEST_F(ChoosePlayerScreenTest, AFirstStartOpensNameEntryAndOkMakesAPlayer) {
    Roster roster;
    // Cleared before the screen is built, so that the "Window" count below covers its whole
    // opening.
    ClearSounds();
    ChoosePlayerScreen choice(roster);
    EXPECT_TRUE(choice.IsEntering());
    EXPECT_EQ(choice.GetTypedName(), "new");
    EXPECT_EQ(ShownLetters(choice), "new");
    // The panel starts above the visible area and falls from y = -675 to 47.
    EXPECT_EQ(PositionOf(choice.GetPanelGroup()->GetLayers()[0]), (Point{134, -675}));

    // Clicks while the panel drops change nothing.
    Click(choice, Key('a'));
    EXPECT_EQ(choice.GetTypedName(), "new");
    Settle(choice);
    EXPECT_EQ(Plays("Window"), 1);
    EXPECT_EQ(PositionOf(choice.GetPanelGroup()->GetLayers()[0]), (Point{134, 47}));
    EXPECT_EQ(AlphaOf(choice.GetKey(7)), 255);
    // OK is not offered for an empty entry, but still answers where it is.
    EXPECT_EQ(AlphaOf(choice.GetOkButton().GetSprite()), 0);
    EXPECT_EQ(AlphaOf(choice.GetOkHighlight()), 0);

    Click(choice, kOk);
    EXPECT_EQ(Names(roster), std::vector<std::string>{"player"});
    // The click stores the player at once, but only starts the closing; the following ticks fade
    // the keys and the panel to alpha 0.
    EXPECT_FALSE(choice.IsDone());
    EXPECT_TRUE(CloseFully(choice));
    EXPECT_EQ(choice.GetCloseStage(), ChoosePlayerScreen::CloseStage::Closed);
    EXPECT_EQ(AlphaOf(choice.GetKey(0)), 0);
    EXPECT_EQ(AlphaOf(choice.GetPanelGroup()->GetLayers()[0]), 0);
}

// One run of key clicks with the name and the sound counts it must lead to. In the typed name a
// space is stored as '1'.
struct TypingCase {
    std::string keys;  // letters, ' ' for Space, '<' for Delete
    std::string typed;
    // Accepted clicks, including a Space or Delete that changes nothing, play "Clic"; refused ones
    // play "Bad".
    int clics;
    int bads;
};

TEST_F(ChoosePlayerScreenTest, TheKeyboardTypesTheName) {
    const TypingCase cases[] = {
        {"ada", "ada", 3, 0},         {"abcdef", "abcdef", 6, 0},
        {"abcdefg", "abcdef", 6, 1},                        // six letters at most
        {"abcdef ", "abcdef1", 7, 0},                       // Space goes on past six
        {"abcdef <", "abcdef", 8, 0}, {"a<", "new", 2, 0},  // back to the empty entry
        {" ", "new", 1, 0},                                 // Space and Delete on "new" only click
        {"<", "new", 1, 0},           {"ab <<x", "ax", 6, 0},
        {"new", "new", 3, 0},  // typed, it is still the empty entry
        {"newa", "a", 4, 0},
    };
    // Each case gets a fresh screen, so no typed text carries over. In "ab <<x" the first Delete
    // takes the space and the second the b, and x then gives "ax". In "newa" the letters n, e, w
    // spell the empty entry again, so a replaces them instead of following.
    for (const TypingCase& c : cases) {
        SCOPED_TRACE("keys \"" + c.keys + "\"");
        Roster roster;
        ChoosePlayerScreen choice(roster);
        Settle(choice);
        ClearSounds();
        for (const char key : c.keys) {
            Click(choice, key == ' ' ? kSpace : key == '<' ? kDelete : Key(key));
            choice.Update();
        }
        EXPECT_EQ(choice.GetTypedName(), c.typed);
        EXPECT_EQ(Plays("Clic"), c.clics);
        EXPECT_EQ(Plays("Bad"), c.bads);
        std::string shown = c.typed;
        std::erase(shown, '1');  // a space is a gap without an image
        EXPECT_EQ(ShownLetters(choice), shown);
    }
}

// The stored name keeps '1' for a space, and whatever ends as the empty entry becomes "player",
// whether it was untouched, typed out or deleted back to.
TEST_F(ChoosePlayerScreenTest, OkStoresTheNameAsTyped) {
    const struct {
        std::string keys;
        std::string stored;
    } cases[] = {
        {"bo b", "bo1b"},
        {"", "player"},
        {"new", "player"},
        {"a<", "player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Roster roster = MakeRoster({"bo1b"});
        ChoosePlayerScreen choice(roster);
        Settle(choice);
        // With a player in the roster the screen opens in choosing mode, so name entry has to be
        // asked for before typing.
        Click(choice, kNewName);
        for (const char key : c.keys) {
            Click(choice, key == ' ' ? kSpace : key == '<' ? kDelete : Key(key));
        }
        Ticks(choice, 12);  // OK fades in once something is typed
        Click(choice, kOk);
        // Duplicates are separate profiles; the new one comes first.
        EXPECT_EQ(Names(roster), (std::vector<std::string>{c.stored, "bo1b"}));
        EXPECT_TRUE(CloseFully(choice));
    }
}

// The exact name "end" is turned down when OK is clicked, not while it is typed. The refusal
// leaves the entry open, so the player can go on typing.
TEST_F(ChoosePlayerScreenTest, TheNameEndIsRefused) {
    Roster roster;
    ChoosePlayerScreen choice(roster);
    Settle(choice);
    Type(choice, "end");
    Ticks(choice, 12);
    ClearSounds();
    Click(choice, kOk);
    EXPECT_EQ(Plays("Bad"), 1);
    EXPECT_EQ(Plays("Clic"), 0);
    EXPECT_TRUE(roster.empty());
    EXPECT_EQ(choice.GetCloseStage(), ChoosePlayerScreen::CloseStage::Open);
    // Long enough for a closing to finish if the refused OK had wrongly begun one.
    Ticks(choice, 100);
    EXPECT_FALSE(choice.IsDone());
    // One more letter and it is a name like any other.
    Type(choice, "s");
    Click(choice, kOk);
    EXPECT_EQ(Names(roster), std::vector<std::string>{"ends"});
}

TEST_F(ChoosePlayerScreenTest, SpacesStopAtTheLongestNameTheRosterKeeps) {
    Roster roster;
    ChoosePlayerScreen choice(roster);
    Settle(choice);
    Type(choice, "abcdef");
    // Spaces are not held to the six-letter limit: 6 letters and 53 spaces make 59 characters, the
    // most that is accepted.
    for (int i = 0; i < 53; ++i) {
        Click(choice, kSpace);
    }
    ASSERT_EQ(choice.GetTypedName().size(), 59u);
    ClearSounds();
    Click(choice, kSpace);
    EXPECT_EQ(Plays("Bad"), 1);
    EXPECT_EQ(choice.GetTypedName().size(), 59u);
    // Delete still works at the limit and takes off a single character.
    Click(choice, kDelete);
    EXPECT_EQ(choice.GetTypedName().size(), 58u);
}

// Down moves the first player to the end of the roster and Up brings the last one to the front.
// The roster is reordered at the click, while the names on the panel slide into place over the
// next ticks.
TEST_F(ChoosePlayerScreenTest, TheArrowsTurnTheRoster) {
    const struct {
        Point arrow;
        std::vector<std::string> names;
        std::vector<std::string> after;
    } cases[] = {
        {kDown, {"p", "q", "r"}, {"q", "r", "p"}},
        {kUp, {"p", "q", "r"}, {"r", "p", "q"}},
        {kDown, {"p"}, {"p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.size());
        Roster roster = MakeRoster(c.names);
        ChoosePlayerScreen choice(roster);
        EXPECT_TRUE(choice.IsChoosing());
        // Every case starts with "p" in front, so the shown name can be checked before the turn.
        EXPECT_EQ(ShownLetters(choice), "p");
        Settle(choice);
        ClearSounds();
        Click(choice, c.arrow);
        EXPECT_EQ(Names(roster), c.after);
        // The incoming name exists only during the slide. Even a roster of one slides, although
        // its order stays the same.
        EXPECT_NE(choice.GetIncomingNameGroup(), nullptr);
        // A second click during the slide does nothing.
        Click(choice, c.arrow);
        EXPECT_EQ(Names(roster), c.after);
        // An arrow makes no "Clic"; a single "Ting" follows once the slide has run, which also
        // shows that the second click started nothing.
        EXPECT_EQ(Plays("Clic"), 0);
        Ticks(choice, 40);
        EXPECT_EQ(Plays("Ting"), 1);
        EXPECT_EQ(choice.GetIncomingNameGroup(), nullptr);
        EXPECT_EQ(ShownLetters(choice), c.after[0]);
        EXPECT_EQ(AlphaOf(choice.GetNameLetters()[0]), 255);

        // When choosing, OK confirms the player in front and adds none.
        Click(choice, kOk);
        EXPECT_EQ(Names(roster), c.after);
        EXPECT_TRUE(CloseFully(choice));
    }
}

TEST_F(ChoosePlayerScreenTest, NewNameAndArrowsSwitchBetweenTheModes) {
    Roster roster = MakeRoster({"p", "q"});
    ChoosePlayerScreen choice(roster);
    Settle(choice);
    EXPECT_EQ(AlphaOf(choice.GetNewNameButton().GetSprite()), 255);
    // A new name during a roster step drops both names.
    Click(choice, kDown);
    Click(choice, kNewName);
    EXPECT_TRUE(choice.IsEntering());
    EXPECT_EQ(choice.GetIncomingNameGroup(), nullptr);
    EXPECT_EQ(ShownLetters(choice), "new");
    Type(choice, "zed");
    Ticks(choice, 12);
    // Name entry hides the new-name button and shows the keys; both fades are over within 12
    // ticks.
    EXPECT_EQ(AlphaOf(choice.GetNewNameButton().GetSprite()), 0);
    EXPECT_EQ(AlphaOf(choice.GetKey(0)), 255);

    // An arrow goes back to choosing; the typed text is not used.
    Click(choice, kUp);
    EXPECT_TRUE(choice.IsChoosing());
    // The two turns cancel out: Down made the order q, p, and Up brought p back to the front.
    EXPECT_EQ(Names(roster), (std::vector<std::string>{"p", "q"}));
    Ticks(choice, 40);
    EXPECT_EQ(AlphaOf(choice.GetKey(0)), 0);
    Click(choice, kOk);
    // OK acts on the mode shown now, so the abandoned "zed" never becomes a player.
    EXPECT_EQ(Names(roster), (std::vector<std::string>{"p", "q"}));
}

// There is nobody to go back to, so the arrows cannot leave name entry and the new-name button
// stays hidden.
TEST_F(ChoosePlayerScreenTest, WithAnEmptyRosterTheArrowsDoNothing) {
    Roster roster;
    ChoosePlayerScreen choice(roster);
    Settle(choice);
    Click(choice, kDown);
    Click(choice, kUp);
    EXPECT_TRUE(choice.IsEntering());
    EXPECT_EQ(choice.GetIncomingNameGroup(), nullptr);
    EXPECT_EQ(ShownLetters(choice), "new");
    EXPECT_EQ(AlphaOf(choice.GetNewNameButton().GetSprite()), 0);
}

TEST_F(ChoosePlayerScreenTest, ClosingIgnoresInputAndUnloadsItsSounds) {
    Roster roster = MakeRoster({"p"});
    {
        // The inner scope destroys the screen before the last checks, as its sounds are expected
        // to be gone only then.
        ChoosePlayerScreen choice(roster);
        EXPECT_TRUE(g_SoundManager->IsLoaded("Bad"));
        Settle(choice);
        Click(choice, kOk);
        // This click would switch to name entry on an open screen; after OK it must be ignored, so
        // the screen is still choosing.
        Click(choice, kNewName);
        EXPECT_TRUE(choice.IsChoosing());
        EXPECT_TRUE(CloseFully(choice));
    }
    EXPECT_FALSE(g_SoundManager->IsLoaded("Bad"));
    EXPECT_FALSE(g_SoundManager->IsLoaded("Ting"));
}

}  // namespace
