// The game played end to end in its real window (run it under a display,
// such as Xvfb at 1024 by 768): two starts in one fresh folder, each in a
// child process, since "ExitToDesktop" ends the process it runs in.
//
// First start: a name typed on the player choice's keyboard and confirmed,
// a Puzzle level won by the headless Puzzle player and its score screen
// closed, then in the next level the pop-up (Escape), the music volume
// dragged, the level restarted, the pop-up's help screen opened and closed,
// back to the main page, a Monsters level won by the headless Monsters
// player and its score screen closed, and "ExitToDesktop" from the next
// Monsters level. The roster file is then checked from outside. Second
// start: the same player, its levels and scores, straight on the main menu.
// Third start, on a roster written with the game's own roster code in which
// timed Puzzle and timed Monsters are open: a Stacks level won by the
// headless Stacks player through real key events, then a timed Puzzle level
// and a timed Monsters level won, each score screen seen and closed, and
// Quit.
//
// usage: orvane_end_to_end DATA_FOLDER SCREENSHOT_FOLDER [first|third]
// (first: the first two starts only; third: the third only)

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "board/square_grid.h"
#include "engine/screen.h"
#include "engine/sound_manager.h"
#include "flow/game.h"
#include "flow/pop_up.h"
#include "flow/pop_up_layout.h"
#include "flow/roster_file.h"
#include "flow/score_screen.h"
#include "flow/volume_scale.h"
#include "platform/injected_input.h"
#include "platform/virtual_keys.h"
#include "player/player.h"
#include "screens/blocks_screen.h"
#include "screens/puzzle_screen.h"
#include "screens/stacks_screen.h"
#include "tests/e2e/window_session.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/monsters_player.h"
#include "tests/support/puzzle_player.h"
#include "tests/support/stacks_player.h"

namespace fs = std::filesystem;

namespace {

// The name typed on the player choice's keyboard: its keys for a, n, n.
const std::string kName = "ann";
const std::vector<Point> kNameKeys = {{262, 295}, {362, 429}, {362, 429}};
constexpr Point kNameOk{500, 640};
constexpr Point kScoreOk{507, 669};
constexpr Point kScreenMiddle{512, 384};
// The main page's Stacks button and the game pages' Menu button.
constexpr Point kStacksGameAt{530, 400};
constexpr Point kPageMenuAt{150, 724};
// Won levels that open a timed game, as the third start's roster holds them.
constexpr int kTimedOpenAfter = 16;
// The timed Monsters level the third start plays (counted from 0; the
// roster holds the ones before it won).
constexpr int kTimedMonstersLevel = 0;
// The won scores the second start must show, written after the first.
const std::string kExpectFile = "expected.txt";

bool IsPuzzle(const Screen* screen) {
    return screen != nullptr && (screen->GetName() == "PuzzleScreen" || screen->GetName() == "TimedPuzzleScreen");
}

// The board when the player can play on it: none while the help screen or a
// tutorial card lies over it (the Puzzle player then clicks now and then,
// which closes them).
const CSquareGrid* BoardInPlay(const Screen* screen) {
    const auto* puzzle = dynamic_cast<const PuzzleScreen*>(screen);
    if (puzzle == nullptr || puzzle->GetTutoPopUp() != nullptr) return nullptr;
    return dynamic_cast<const CSquareGrid*>(puzzle->GetBoard());
}

PopUp* OpenPopUp(const Game& game) {
    return dynamic_cast<PopUp*>(game.GetPopUp());
}

// The pop-up item's middle, under the game screen it lies over.
Point ItemAt(const PopUp& popUp, std::string_view word) {
    for (const PopUpItem& item : kPopUpItems) {
        if (item.word == word) {
            const HitRect rect = item.rect.At(popUp.GetCentreX());
            return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
    }
    return {0, 0};
}

// The scores of the won levels of a game, of the current player.
std::vector<int> Scores(const Player& player, PlayerMode mode) {
    std::vector<int> scores;
    player.GetScores(mode, scores);
    return scores;
}

std::vector<int> PuzzleScores(const Game& game) {
    return game.GetRoster().empty() ? std::vector<int>{} : Scores(*game.GetRoster().front(), PlayerMode::Puzzle);
}

// What the first start leaves, as the second start must show it: the won
// Puzzle score, then the won Monsters score.
std::vector<int> FirstStartScores(const Player& player) {
    std::vector<int> scores = Scores(player, PlayerMode::Puzzle);
    for (int score : Scores(player, PlayerMode::Monsters)) scores.push_back(score);
    return scores;
}

// Waits `settle` ticks once the condition holds.
WindowSession::Step After(std::function<bool(const Game&)> condition, int settle) {
    auto since = std::make_shared<int>(-1);
    return [condition, settle, since](WindowSession& session, int ticks) {
        if (*since < 0 && condition(session.GetGame())) *since = ticks;
        return *since >= 0 && ticks - *since >= settle;
    };
}

// A step that does one thing and is done.
WindowSession::Step Do(std::function<void(WindowSession&)> action) {
    return [action](WindowSession& session, int) {
        action(session);
        return true;
    };
}

// From the menu into the Puzzle level, closing its help screen and cards
// with clicks in the middle (the Puzzle player's own, while no board shows).
void EnterPuzzle(WindowSession& run, const std::string& label, std::shared_ptr<PuzzlePlayer> bot) {
    run.Add(label + ": the menu takes clicks", After(MenuTakesClicks, 10));
    run.Add(label + ": Play", Do([](WindowSession&) { WindowSession::Click(kMenuPlayAt); }));
    run.Add(label + ": the level's board", [bot](WindowSession& session, int) {
        const Screen* screen = session.GetGame().GetCurrentScreen();
        if (!IsPuzzle(screen)) return false;
        if (BoardInPlay(screen) != nullptr) return true;
        for (const Point at : bot->NextClicks(nullptr)) WindowSession::Click(at);
        return false;
    });
}

// The Monsters player plays the level until the score screen opens; a
// screenshot of the level is taken on the way.
WindowSession::Step MonstersLevelWon(const std::string& shot) {
    auto bot = std::make_shared<MonstersPlayer>(MonstersPlayer::Mouse{
        [](int x, int y) { platform::PushMouseMove(x, y); }, [](int x, int y) { platform::PushLeftButton(true, x, y); },
        [](int x, int y) { platform::PushLeftButton(false, x, y); }});
    return [bot, shot](WindowSession& session, int ticks) {
        Game& game = session.GetGame();
        if (game.GetScoreScreen() != nullptr) return true;
        const auto* screen = dynamic_cast<const BlocksScreen*>(game.GetCurrentScreen());
        if (screen == nullptr) return false;
        if (screen->GetPendingCommand() == "GameLost") {
            session.Fail("the level was lost");
            return false;
        }
        if (ticks == 300) session.Shot(shot);
        // It closes help screens and tutorial cards itself.
        bot->Act(*screen);
        return false;
    };
}

// The pop-up through Escape, ready for clicks.
void OpenPopUpStep(WindowSession& run, const std::string& label) {
    // A tutorial card over the board takes the keys itself and closes on a
    // click: it is closed first.
    run.Add(label + ": Escape", [](WindowSession& s, int ticks) {
        const auto* puzzle = dynamic_cast<const PuzzleScreen*>(s.GetGame().GetCurrentScreen());
        if (puzzle != nullptr && puzzle->GetTutoPopUp() != nullptr) {
            if (ticks % 20 == 19) WindowSession::Click({10, 10});
            return false;
        }
        WindowSession::Key(platform::vk::kEscape);
        return true;
    });
    run.Add(label + ": the pop-up", After([](const Game& game) { return OpenPopUp(game) != nullptr; }, 40));
}

void ClickItem(WindowSession& run, const std::string& word) {
    run.Add("the pop-up's " + word, Do([word](WindowSession& session) {
                const PopUp* popUp = OpenPopUp(session.GetGame());
                if (popUp == nullptr) return session.Fail("no pop-up for " + word);
                WindowSession::Click(ItemAt(*popUp, word));
            }));
}

void FirstStart(WindowSession& run) {
    run.Add("the player choice", After([](const Game& game) { return game.GetPlayerChoice() != nullptr; }, 120));
    run.Add("its screenshot", Do([](WindowSession& s) {
                s.ShotAndExpect("choose_player", {{"ChoosePlayer.png", {179, 82}}});
            }));
    for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
        run.Add("a letter of the name", [i](WindowSession&, int ticks) {
            if (ticks == 10) WindowSession::Click(kNameKeys[i]);
            return ticks >= 20;
        });
    }
    run.Add("the name confirmed", [](WindowSession&, int ticks) {
        if (ticks == 30) WindowSession::Click(kNameOk);
        return ticks >= 31;
    });
    run.Add("the main page", After(MenuTakesClicks, 10));
    run.Add("its screenshot", Do([](WindowSession& s) {
                s.ShotAndExpect("main_page", {{"ButtonOptions.png", {20, 700}}, {"ButtonQuit.png", {795, 700}}});
                if (s.GetGame().GetRoster().empty() || s.GetGame().GetRoster().front()->GetName() != kName)
                    s.Fail("the player is not \"" + kName + "\"");
            }));
    run.Add("the Puzzle page", Do([](WindowSession&) { WindowSession::Click(kPuzzleGameAt); }));
    auto bot = std::make_shared<PuzzlePlayer>();
    EnterPuzzle(run, "Puzzle level 1", bot);

    // The Puzzle player wins the level, clicking what it chooses from the board.
    run.Add(
        "Puzzle level 1 won",
        [bot](WindowSession& session, int ticks) {
            Game& game = session.GetGame();
            if (game.GetScoreScreen() != nullptr) return true;
            Screen* screen = game.GetCurrentScreen();
            if (!IsPuzzle(screen)) return false;
            if (ticks == 150) session.Shot("puzzle_level");
            for (const Point at : bot->NextClicks(BoardInPlay(screen), PuzzlePlayer::WaitingOf(screen)))
                WindowSession::Click(at);
            return false;
        },
        30000);
    run.Add("the score screen draws its curves",
            After(
                [](const Game& game) {
                    const auto* scores = dynamic_cast<const ScoreScreen*>(game.GetScoreScreen());
                    return scores != nullptr && scores->GetPresentation() == ScoreScreen::Presentation::Interactive;
                },
                20));
    run.Add("its screenshot", Do([](WindowSession& s) {
                s.ShotAndExpect("puzzle_score", {{"ButtonOK.png", {467, 651}}});
                if (PuzzleScores(s.GetGame()).size() != 1 || s.GetGame().GetRoster().front()->GetPuzzleLevel() != 1)
                    s.Fail("the won level is not recorded");
            }));
    run.Add("its OK", Do([](WindowSession&) { WindowSession::Click(kScoreOk); }));
    run.Add("the score screen closes", After([](const Game& game) { return game.GetScoreScreen() == nullptr; }, 5));

    // The next level: the pop-up, the volume, a restart, a help screen.
    EnterPuzzle(run, "Puzzle level 2", bot);
    // The Puzzle player plays until the level has a score, so that the
    // restart below shows; cards are closed as they come.
    run.Add(
        "Puzzle level 2 scores",
        [bot](WindowSession& session, int) {
            const Screen* screen = session.GetGame().GetCurrentScreen();
            if (IsPuzzle(screen) && screen->GetScore() > 0 && BoardInPlay(screen) != nullptr &&
                !BoardInPlay(screen)->IsBusy())
                return true;
            if (IsPuzzle(screen))
                for (const Point at : bot->NextClicks(BoardInPlay(screen), PuzzlePlayer::WaitingOf(screen)))
                    WindowSession::Click(at);
            return false;
        },
        10000);
    OpenPopUpStep(run, "first pop-up");
    run.Add("its screenshot", Do([](WindowSession& s) {
                const int x = OpenPopUp(s.GetGame())->GetCentreX();
                s.ShotAndExpect("pop_up",
                                {{"PopUp_ResumeGame.png", {x - 96, 279}}, {"PopUp_RestartLevel.png", {x - 101, 400}}});
            }));
    ClickItem(run, "Options");
    run.Add("the volume panel", [](WindowSession&, int ticks) { return ticks >= 40; });
    auto musicBefore = std::make_shared<int>(0);
    run.Add("the music cursor dragged down", Do([musicBefore](WindowSession& s) {
                const PopUp* popUp = OpenPopUp(s.GetGame());
                if (popUp == nullptr || g_SoundManager == nullptr) return s.Fail("no volume panel");
                s.ShotAndExpect("volume_panel", {{"MusicVolume.png", {popUp->GetCentreX() + 26, 194}}});
                *musicBefore = g_SoundManager->GetMusicVolume();
                const int offset = OffsetOfVolume(*musicBefore);
                const Point grip{popUp->GetCentreX() + kMusicCursorX + 28, kCursorTopAtOffset0 + offset + 18};
                WindowSession::Drag(grip, {grip.x, grip.y + 60});
            }));
    run.Add("the music volume changed", [musicBefore](WindowSession& s, int ticks) {
        if (ticks < 5) return false;
        const int now = g_SoundManager->GetMusicVolume();
        if (now == *musicBefore) s.Fail("the music volume stayed at " + std::to_string(now));
        s.Shot("volume_changed");
        return true;
    });
    run.Add("the panel's OK", Do([](WindowSession& s) {
                const PopUp* popUp = OpenPopUp(s.GetGame());
                if (popUp == nullptr) return s.Fail("the volume panel went away");
                const HitRect ok = kPopUpOkRect.At(popUp->GetCentreX());
                WindowSession::Click({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
            }));
    run.Add("the game resumes", After([](const Game& game) { return OpenPopUp(game) == nullptr; }, 20));

    OpenPopUpStep(run, "second pop-up");
    ClickItem(run, "RestartLevel");
    run.Add("the level restarts at score 0", [bot](WindowSession& s, int) {
        const Screen* screen = s.GetGame().GetCurrentScreen();
        if (OpenPopUp(s.GetGame()) == nullptr && BoardInPlay(screen) != nullptr) {
            if (screen->GetScore() != 0)
                s.Fail("the restarted level has the score " + std::to_string(screen->GetScore()));
            return true;
        }
        if (IsPuzzle(screen) && OpenPopUp(s.GetGame()) == nullptr)
            for (const Point at : bot->NextClicks(nullptr)) WindowSession::Click(at);
        return false;
    });
    run.Add("the restarted level settles", [](WindowSession& s, int ticks) {
        if (ticks == 60) s.ShotAndExpect("restarted", {{"ButtonMenu.png", {30, 700}}});
        return ticks >= 60;
    });

    OpenPopUpStep(run, "third pop-up");
    ClickItem(run, "Help");
    // Its four quarter pages slide in one after another.
    run.Add("the help screen", After([](const Game& game) { return OpenPopUp(game) == nullptr; }, 300));
    run.Add("its screenshot", Do([](WindowSession& s) {
                s.ShotAndExpect("help_screen", {{"!ButtonMenu.png", {30, 700}}});
            }));
    run.Add("the help screen closed", [](WindowSession& s, int ticks) {
        if (ticks == 0) WindowSession::Click(kScreenMiddle);
        if (ticks == 40) s.ShotAndExpect("help_closed", {{"ButtonMenu.png", {30, 700}}});
        return ticks >= 40;
    });

    // Back to the main page, then a Monsters level won by the Monsters player.
    OpenPopUpStep(run, "fourth pop-up");
    ClickItem(run, "ExitToMainMenu");
    run.Add("the main page again", After(MenuTakesClicks, 10));
    run.Add("the Monsters page", Do([](WindowSession&) { WindowSession::Click(kMonstersGameAt); }));
    run.Add("Monsters: the menu takes clicks", After(MenuTakesClicks, 10));
    run.Add("Monsters: Play", Do([](WindowSession&) { WindowSession::Click(kMenuPlayAt); }));
    run.Add("Monsters level 1 won", MonstersLevelWon("monsters_level"), 30000);
    run.Add("the Monsters score screen draws its curves",
            After(
                [](const Game& game) {
                    const auto* scores = dynamic_cast<const ScoreScreen*>(game.GetScoreScreen());
                    return scores != nullptr && scores->GetPresentation() == ScoreScreen::Presentation::Interactive;
                },
                20));
    run.Add("its screenshot", Do([](WindowSession& s) {
                s.ShotAndExpect("monsters_score", {{"ButtonOK.png", {467, 651}}});
                if (s.GetGame().GetRoster().front()->GetMonstersLevel() != 1)
                    s.Fail("the won Monsters level is not recorded");
            }));
    run.Add("its OK", Do([](WindowSession&) { WindowSession::Click(kScoreOk); }));
    run.Add("the score screen closes", After([](const Game& game) { return game.GetScoreScreen() == nullptr; }, 5));
    run.Add("Monsters level 2: the menu takes clicks", After(MenuTakesClicks, 10));
    run.Add("Monsters level 2: Play", Do([](WindowSession&) { WindowSession::Click(kMenuPlayAt); }));
    run.Add("Monsters level 2 plays", [](WindowSession& s, int ticks) {
        const auto* screen = dynamic_cast<const BlocksScreen*>(s.GetGame().GetCurrentScreen());
        if (screen == nullptr) return false;
        if (screen->GetHelpScreen() != nullptr || screen->GetTutoPopUp() != nullptr) {
            if (ticks % 20 == 19)
                WindowSession::Click(screen->GetHelpScreen() != nullptr ? kScreenMiddle : Point{10, 10});
            return false;
        }
        return ticks > 100;
    });

    OpenPopUpStep(run, "last pop-up");
    ClickItem(run, "ExitToDesktop");
    run.Add(
        "the process ends", [](WindowSession&, int) { return false; }, 500);
}

void SecondStart(WindowSession& run, const std::vector<int>& scores) {
    run.Add("the main page, no player choice", After(MenuTakesClicks, 20));
    run.Add("its screenshot", Do([scores](WindowSession& s) {
                s.ShotAndExpect("second_start", {{"ButtonQuit.png", {795, 700}}});
                const Game& game = s.GetGame();
                if (game.GetRoster().empty() || game.GetRoster().front()->GetName() != kName)
                    s.Fail("the second start does not show \"" + kName + "\"");
                else if (game.GetRoster().front()->GetPuzzleLevel() != 1 ||
                         game.GetRoster().front()->GetMonstersLevel() != 1 ||
                         FirstStartScores(*game.GetRoster().front()) != scores)
                    s.Fail("the second start lost a level or a score of the first");
                // The volumes start at their defaults on every start; the changed
                // one is the run's only.
                if (g_SoundManager->GetMusicVolume() != 0)
                    s.Fail("the music volume starts at " + std::to_string(g_SoundManager->GetMusicVolume()));
            }));
    run.Add("Quit", Do([](WindowSession&) { WindowSession::Click({830, 725}); }));
    run.Add(
        "the process ends", [](WindowSession&, int) { return false; }, 500);
}

// The score screen up with its curves, its screenshot, its OK, and back on
// the menu; `recorded` checks the roster once it shows.
void SeeScoreScreen(WindowSession& run, const std::string& label, std::function<bool(const Game&)> recorded) {
    run.Add(label + ": the score screen draws its curves",
            After(
                [](const Game& game) {
                    const auto* scores = dynamic_cast<const ScoreScreen*>(game.GetScoreScreen());
                    return scores != nullptr && scores->GetPresentation() == ScoreScreen::Presentation::Interactive;
                },
                20));
    run.Add(label + ": its screenshot", Do([label, recorded](WindowSession& s) {
                s.ShotAndExpect(label + "_score", {{"ButtonOK.png", {467, 651}}});
                if (!recorded(s.GetGame())) s.Fail("the won " + label + " level is not recorded");
            }));
    run.Add(label + ": its OK", Do([](WindowSession&) { WindowSession::Click(kScoreOk); }));
    run.Add(label + ": the score screen closes",
            After([](const Game& game) { return game.GetScoreScreen() == nullptr; }, 5));
    run.Add(label + ": the menu again", After(MenuTakesClicks, 10));
}

// From the main page through a game button and Play; `beforePlay` runs
// just before the click on Play.
void EnterFromMainPage(
    WindowSession& run, const std::string& label, Point gameButton, std::function<void()> beforePlay = [] {}) {
    run.Add(label + ": the main page takes clicks", After(MenuTakesClicks, 10));
    run.Add(label + ": its button", Do([gameButton](WindowSession&) { WindowSession::Click(gameButton); }));
    run.Add(label + ": the page takes clicks", After(MenuTakesClicks, 10));
    run.Add(label + ": Play", Do([beforePlay](WindowSession&) {
                beforePlay();
                WindowSession::Click(kMenuPlayAt);
            }));
}

void BackToMainPage(WindowSession& run, const std::string& label) {
    run.Add(label + ": Menu", Do([](WindowSession&) { WindowSession::Click(kPageMenuAt); }));
}

const Player& FirstPlayer(const Game& game) {
    return *game.GetRoster().front();
}

void ThirdStart(WindowSession& run) {
    // Stacks: the player's keys go through the window's event queue.
    EnterFromMainPage(run, "Stacks", kStacksGameAt);
    auto stacksBot = std::make_shared<std::unique_ptr<StacksPlayer>>();
    run.Add(
        "Stacks level 1 won",
        [stacksBot](WindowSession& session, int ticks) {
            Game& game = session.GetGame();
            if (game.GetScoreScreen() != nullptr) return true;
            const auto* screen = dynamic_cast<const StacksScreen*>(game.GetCurrentScreen());
            if (screen == nullptr) return false;
            if (screen->GetHelpScreen() != nullptr) {
                if (ticks % 20 == 19) WindowSession::Click(kScreenMiddle);
                return false;
            }
            if (screen->GetResultState() != StacksScreen::ResultState::Playing) return false;
            if (*stacksBot == nullptr) {
                *stacksBot =
                    std::make_unique<StacksPlayer>(game, [](unsigned key, bool down) { platform::PushKey(down, key); });
            }
            if (ticks % 400 == 399) session.Shot("stacks_level");
            (*stacksBot)->Act();
            return false;
        },
        40000);
    SeeScoreScreen(run, "stacks", [](const Game& game) { return FirstPlayer(game).GetStacksLevel() == 1; });
    BackToMainPage(run, "Stacks");

    EnterFromMainPage(run, "timed Puzzle", kTimedPuzzleGameAt);
    auto puzzleBot = std::make_shared<PuzzlePlayer>();
    run.Add(
        "timed Puzzle level 1 won",
        [puzzleBot](WindowSession& session, int ticks) {
            Game& game = session.GetGame();
            if (game.GetScoreScreen() != nullptr) return true;
            Screen* screen = game.GetCurrentScreen();
            if (!IsPuzzle(screen)) return false;
            if (ticks == 200) session.Shot("timed_puzzle_level");
            for (const Point at : puzzleBot->NextClicks(BoardInPlay(screen), PuzzlePlayer::WaitingOf(screen)))
                WindowSession::Click(at);
            return false;
        },
        30000);
    SeeScoreScreen(run, "timed_puzzle", [](const Game& game) { return FirstPlayer(game).GetTimedPuzzleLevel() == 1; });
    BackToMainPage(run, "timed Puzzle");

    // Timed Monsters on the run's own random sequence, as the games before
    // it: the Monsters player beats this level's clock on every one of the
    // level run's seeds 1 to 100.
    EnterFromMainPage(run, "timed Monsters", kTimedMonstersGameAt);
    run.Add("timed Monsters level 1 won", MonstersLevelWon("timed_monsters_level"), 30000);
    SeeScoreScreen(run, "timed_monsters", [](const Game& game) {
        return FirstPlayer(game).GetTimedMonstersLevel() == kTimedMonstersLevel + 1;
    });
    BackToMainPage(run, "timed Monsters");

    run.Add("the last main page", After(MenuTakesClicks, 10));
    run.Add("Quit", Do([](WindowSession&) { WindowSession::Click({830, 725}); }));
    run.Add(
        "the process ends", [](WindowSession&, int) { return false; }, 500);
}

// The third start's roster: the same player with every tutorial card seen
// and Puzzle far enough on for timed Puzzle to be open.
void WriteTimedRoster(const fs::path& folder) {
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    auto player = std::make_unique<Player>(kName);
    for (int flag = 0; flag < kTutoFlagCount; ++flag) player->SetTutoFlag(static_cast<TutoFlag>(flag), false);
    for (int won = 0; won < kTimedOpenAfter; ++won) {
        player->RecordPuzzleScore(100);
        player->RecordMonstersScore(100);
    }
    for (int won = 0; won < kTimedMonstersLevel; ++won) player->RecordTimedMonstersScore(100);
    Roster roster;
    roster.push_back(std::move(player));
    RosterFile().Save(roster);
    fs::current_path(here);
}

// Runs one start (1, 2 or 3) in a child process; its exit code.
int StartInChild(const fs::path& folder, const std::string& shots, int start) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        fs::current_path(folder);
        WindowSession run(shots);
        if (start == 1) {
            FirstStart(run);
        } else if (start == 3) {
            ThirdStart(run);
        } else {
            std::vector<int> scores;
            std::ifstream expected(kExpectFile);
            for (int score = 0; expected >> score;) scores.push_back(score);
            SecondStart(run, scores);
        }
        // Only a failure gets here: a good run leaves through the game.
        run.Run();
        std::cout.flush();
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool CheckRosterOnDisk(const fs::path& folder) {
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    Roster roster = RosterFile().Read();
    fs::current_path(here);
    if (roster.size() != 1 || roster.front()->GetName() != kName) {
        std::cerr << "FAILED: the roster file does not hold the one player \"" << kName << "\"\n";
        return false;
    }
    const Player& player = *roster.front();
    const std::vector<int> scores = FirstStartScores(player);
    if (player.GetPuzzleLevel() != 1 || player.GetMonstersLevel() != 1 || scores.size() != 2 || scores[0] <= 0 ||
        scores[1] <= 0) {
        std::cerr << "FAILED: the roster file has Puzzle level " << player.GetPuzzleLevel() << ", Monsters level "
                  << player.GetMonstersLevel() << " and " << scores.size() << " won scores\n";
        return false;
    }
    std::cout << "  the roster file holds \"" << kName << "\", Puzzle and Monsters level 1 and their scores "
              << scores[0] << " and " << scores[1] << "\n";
    // The second start must show the same.
    std::ofstream expected(folder / kExpectFile);
    for (int score : scores) expected << score << "\n";
    return true;
}

}  // namespace

// The first start and the second, which checks what the first saved, in one
// folder; the third start, on a roster of its own, in another. Both parts,
// one after the other, unless one is named.
int main(int argc, char** argv) {
    const std::string part = argc == 4 ? argv[3] : "";
    if ((argc != 3 && argc != 4) || (argc == 4 && part != "first" && part != "third")) {
        std::cerr << "usage: orvane_end_to_end DATA_FOLDER SCREENSHOT_FOLDER [first|third]\n";
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const fs::path shots = fs::absolute(argv[2]);
    fs::create_directories(shots);
    char folderTemplate[] = "/tmp/orvane_e2e_XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) return 2;
    const fs::path folder = folderTemplate;
    fs::create_directory_symlink(data, folder / "Data");

    if (part != "third") {
        std::cout << "First start\n";
        const int first = StartInChild(folder, shots.string(), 1);
        if (first != 0) {
            std::cerr << "FAILED: the first start ended with " << first << " (the game folder is " << folder << ")\n";
            return 1;
        }
        if (!CheckRosterOnDisk(folder)) return 1;
        std::cout << "Second start\n";
        const int second = StartInChild(folder, shots.string(), 2);
        if (second != 0) {
            std::cerr << "FAILED: the second start ended with " << second << " (the game folder is " << folder << ")\n";
            return 1;
        }
    }
    if (part != "first") {
        WriteTimedRoster(folder);
        std::cout << "Third start\n";
        const int third = StartInChild(folder, shots.string(), 3);
        if (third != 0) {
            std::cerr << "FAILED: the third start ended with " << third << " (the game folder is " << folder << ")\n";
            return 1;
        }
    }
    fs::remove_all(folder);
    std::cout << "End to end run passed; screenshots in " << shots.string() << "\n";
    return 0;
}
