// The Puzzle screen with its own pictures missing: every wait ends all the
// same, and a level can still be won or lost.

#include "tests/screens/puzzle_screen_test_bed.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The pictures the screen makes itself (its decor, pawns, frame, button,
// bonus and result pictures, the clock and the cards).
bool IsScreenPicture(const std::string& name) {
    for (const char* prefix :
         {"CadreJeuPuzzle", "ButtonMenu", "YouWin", "GameOver", "NoValidMove", "GemsSpecialBonus", "Bonus", "GemmePion",
          "TC_", "TutoPopUp", "GrandPionCarre", "GameLogo_Puzzle3D", "FondEllipse"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

class PuzzleScreenMissingArtTest : public PuzzleScreenTest {
protected:
    PuzzleScreenMissingArtTest() : PuzzleScreenTest(TempWorkdir::DataLink::None) {
        // A Data folder of links to the generated art, without the screen's
        // own pictures.
        for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
            const fs::path relative = fs::relative(entry.path(), DataDir());
            const fs::path target = fs::path("Data") / relative;
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else if (!IsScreenPicture(entry.path().filename().string())) {
                fs::create_directories(target.parent_path());
                fs::create_symlink(entry.path(), target);
            }
        }
        engine.GetSoundManager().Load("Data/Sounds/Clic.wav", "Clic", 1);
    }
};

TEST_F(PuzzleScreenMissingArtTest, TheLevelIsWonWithoutTheScreensPictures) {
    ASSERT_FALSE(fs::exists("Data/Images/YouWin.png"));
    ASSERT_TRUE(fs::exists("Data/Images/StarPuzzle.png") || fs::exists("Data/Images"));
    player.SetTutoFlag(TutoFlag::TutoPuzzleFirst, true);
    Make(8);
    EXPECT_EQ(screen->GetWinPicture().GetSprite(), 0);
    EXPECT_EQ(PlayToEnd(60000), "GameWon");
    EXPECT_EQ(screen->GetResultState(), PuzzleScreen::ResultState::Won);
}

TEST_F(PuzzleScreenMissingArtTest, AnUntimedAndATimedLossStillEnd) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    for (int x = 0; x < Board()->GetColumns(); ++x) {
        for (int y = 0; y < Board()->GetRows(); ++y) {
            if (!Board()->IsCellPlayable(x, y)) continue;
            Board()->RemoveTileAt(x, y);
            std::unique_ptr<TileBase> black = Board()->NewBlackTile();
            ASSERT_TRUE(Board()->PlaceTile(black, x, y, false, nullptr));
        }
    }
    EXPECT_TRUE(TickUntil([&] { return screen->GetPendingCommand() == "GameLost"; }, 2000));

    Make(2, true);
    ASSERT_TRUE(TickUntilPlaying());
    EXPECT_TRUE(TickUntil([&] { return screen->GetPendingCommand() == "GameLost"; }, 5000));
    EXPECT_EQ(screen->GetClockPosition(), 0);
}

}  // namespace
