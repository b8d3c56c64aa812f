/*
 * Checks how recorded scores turn into levels and score lists, mode by mode. Recording a score
 * wins the level in play and appends a 0 for the next one, until level 36, where the last entry
 * keeps the best score instead. GetScoreList shows the whole list, while GetScores fills the
 * caller's vector and leaves out a last 0. The tests compare both views with the level number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <vector>

#include "player/player.h"

namespace {

// Written out by hand: a mode missing here is silently skipped by the loops over all modes.
constexpr PlayerMode kModes[] = {PlayerMode::Stacks, PlayerMode::Puzzle, PlayerMode::Monsters, PlayerMode::TimedPuzzle,
                                 PlayerMode::TimedMonsters};

// Each call wins one level only while the mode is below level 36; after that it merely competes
// for the best score.
void WinLevels(Player& player, PlayerMode mode, int count, int score = 100) {
    for (int i = 0; i < count; ++i) {
        player.RecordScore(mode, score);
    }
}

TEST(Player, NewPlayerStartsEveryModeAtLevelZero) {
    const Player player("ada");
    EXPECT_EQ(player.GetName(), "ada");
    for (PlayerMode mode : kModes) {
        EXPECT_EQ(player.GetLevel(mode), 0);
        EXPECT_EQ(player.GetScoreList(mode), std::vector<int>{0});
        // Starts filled to show that GetScores replaces the contents; the new list {0} then comes
        // back empty, as its only entry is the level in play.
        std::vector<int> copy{7, 7};
        player.GetScores(mode, copy);
        EXPECT_TRUE(copy.empty());
    }
    // The cast relies on the flags being numbered from 0 without gaps.
    for (int flag = 0; flag < kTutoFlagCount; ++flag) {
        EXPECT_TRUE(player.GetTutoFlag(static_cast<TutoFlag>(flag)));
    }
}

TEST(Player, NamedGettersAndRecordersReachTheirOwnMode) {
    Player player("ada");
    // The modes get one to five wins and first scores of 1 to 5, so a getter or recorder that
    // reached the wrong mode would show a wrong number.
    player.RecordStacksScore(1);
    player.RecordPuzzleScore(2);
    player.RecordPuzzleScore(2);
    player.RecordMonstersScore(3);
    WinLevels(player, PlayerMode::Monsters, 2);
    player.RecordTimedPuzzleScore(4);
    WinLevels(player, PlayerMode::TimedPuzzle, 3);
    player.RecordTimedMonstersScore(5);
    WinLevels(player, PlayerMode::TimedMonsters, 4);
    EXPECT_EQ(player.GetStacksLevel(), 1);
    EXPECT_EQ(player.GetPuzzleLevel(), 2);
    EXPECT_EQ(player.GetMonstersLevel(), 3);
    EXPECT_EQ(player.GetTimedPuzzleLevel(), 4);
    EXPECT_EQ(player.GetTimedMonstersLevel(), 5);
    std::vector<int> scores;
    player.GetStacksScores(scores);
    EXPECT_EQ(scores, std::vector<int>{1});
    player.GetPuzzleScores(scores);
    EXPECT_EQ(scores, (std::vector<int>{2, 2}));
    player.GetMonstersScores(scores);
    // Only the first score tells the modes apart here, since the wins added by WinLevels are all
    // 100.
    EXPECT_EQ(scores.front(), 3);
    player.GetTimedPuzzleScores(scores);
    EXPECT_EQ(scores.front(), 4);
    player.GetTimedMonstersScores(scores);
    EXPECT_EQ(scores.front(), 5);
}

TEST(Player, WinningLevelsAppendsTheLevelInPlay) {
    Player player("ada");
    player.RecordPuzzleScore(500);
    player.RecordPuzzleScore(700);
    EXPECT_EQ(player.GetPuzzleLevel(), 2);
    EXPECT_EQ(player.GetScoreList(PlayerMode::Puzzle), (std::vector<int>{500, 700, 0}));
    std::vector<int> copy;
    player.GetPuzzleScores(copy);
    EXPECT_EQ(copy, (std::vector<int>{500, 700}));
    // Only a last 0 is the level in play: a won level scored 0 stays.
    Player zero("bob");
    zero.RecordStacksScore(0);
    zero.RecordStacksScore(50);
    zero.GetStacksScores(copy);
    EXPECT_EQ(copy, (std::vector<int>{0, 50}));
}

TEST(Player, EndlessLevelKeepsItsBestScoreInTheLastEntry) {
    Player player("ada");
    // These wins cover levels 0 to 35. Entry 37 is the endless level's, still 0, so the copy below
    // holds 36 scores.
    WinLevels(player, PlayerMode::Monsters, 36);
    EXPECT_EQ(player.GetMonstersLevel(), 36);
    EXPECT_EQ(player.GetScoreList(PlayerMode::Monsters).size(), 37u);
    std::vector<int> copy;
    player.GetMonstersScores(copy);
    EXPECT_EQ(copy.size(), 36u);

    player.RecordMonstersScore(900);
    // Lower than the 900 already kept, so it changes nothing: no new entry, no new level.
    player.RecordMonstersScore(400);
    EXPECT_EQ(player.GetMonstersLevel(), 36);
    ASSERT_EQ(player.GetScoreList(PlayerMode::Monsters).size(), 37u);
    EXPECT_EQ(player.GetScoreList(PlayerMode::Monsters).back(), 900);
    player.GetMonstersScores(copy);
    // The last entry is now 900 rather than 0, so the copy includes it.
    EXPECT_EQ(copy.size(), 37u);
    player.RecordMonstersScore(1200);
    EXPECT_EQ(player.GetScoreList(PlayerMode::Monsters).back(), 1200);
}

TEST(Player, ScoresAreClampedWhenRecorded) {
    Player player("ada");
    player.RecordPuzzleScore(-5);
    player.RecordPuzzleScore(INT_MAX);
    player.RecordPuzzleScore(kMaxScore + 1);
    // -5 is raised to 0, and both the far and the nearest value above the cap become kMaxScore;
    // the final 0 is the level in play.
    EXPECT_EQ(player.GetScoreList(PlayerMode::Puzzle), (std::vector<int>{0, kMaxScore, kMaxScore, 0}));
    // A negative score was once unbeatable under an unsigned comparison.
    Player endless("bob");
    WinLevels(endless, PlayerMode::Stacks, 36);
    endless.RecordStacksScore(-1);
    endless.RecordStacksScore(10);
    EXPECT_EQ(endless.GetScoreList(PlayerMode::Stacks).back(), 10);
    // 37 scores at the cap still add up within an int and nine digits.
    WinLevels(endless, PlayerMode::TimedPuzzle, 37, INT_MAX);
    const auto& list = endless.GetScoreList(PlayerMode::TimedPuzzle);
    // The 0LL start makes the addition run in long long; a plain 0 would add in int and could
    // overflow before the check.
    const long long sum = std::accumulate(list.begin(), list.end(), 0LL);
    EXPECT_LE(sum, 999'999'999LL);
}

TEST(Player, ResetTouchesOnlyItsModeAndNoFlag) {
    Player player("ada");
    for (PlayerMode mode : kModes) {
        WinLevels(player, mode, 3);
    }
    // Flags start out true, so only one set to false can reveal a reset that restores them.
    player.SetTutoFlag(TutoFlag::TutoPuzzleStar, false);
    player.ResetMonsters();
    EXPECT_EQ(player.GetMonstersLevel(), 0);
    EXPECT_EQ(player.GetScoreList(PlayerMode::Monsters), std::vector<int>{0});
    EXPECT_EQ(player.GetPuzzleLevel(), 3);
    EXPECT_EQ(player.GetStacksLevel(), 3);
    EXPECT_FALSE(player.GetTutoFlag(TutoFlag::TutoPuzzleStar));
    EXPECT_TRUE(player.GetTutoFlag(TutoFlag::TutoMonstersSign));
    player.ResetStacks();
    player.ResetPuzzle();
    player.ResetTimedPuzzle();
    player.ResetTimedMonsters();
    // Every mode stood at level 3 before its reset, so a 0 here shows that each named reset
    // reached its own mode.
    for (PlayerMode mode : kModes) {
        EXPECT_EQ(player.GetLevel(mode), 0);
    }
}

}  // namespace
