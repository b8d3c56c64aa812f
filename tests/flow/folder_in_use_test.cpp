// A game started in a folder that another game holds says, over every
// screen, that it saves nothing.
#include "tests/support/game_test_fixture.h"

#include "engine/renderer.h"
#include "platform/game_surface.h"

namespace {

std::string PictureOf(SpriteHandle sprite) {
    return g_Renderer->GetTexturePath(g_Renderer->GetSprite(sprite).textureIndex);
}

TEST_F(GameTest, AGameLockedOutOfItsFolderSaysOverEveryScreenThatItSavesNothing) {
    WritePlayer("Ann");
    RosterFile other;
    ASSERT_TRUE(other.LockFolder());
    Start();
    game->Update();
    ASSERT_TRUE(game->IsLockedOut());
    const SpriteHandle words = game->GetFolderInUseWarning()->GetSprite();
    ASSERT_NE(words, 0);
    EXPECT_EQ(PictureOf(words), "Data/Images/FolderInUse.png");
    const SpriteRecord& record = g_Renderer->GetSprite(words);
    EXPECT_EQ(record.x, (platform::kSurfaceWidth - static_cast<int>(record.imageWidth)) / 2);
    EXPECT_EQ(g_Renderer->GetDrawOrder().back(), words);

    // A picture made by a screen during a tick goes under the words.
    const SpriteHandle later = g_Renderer->CreatePicture("Data/Images/FondEllipse.png");
    ASSERT_NE(later, 0);
    EXPECT_EQ(g_Renderer->GetDrawOrder().back(), later);
    game->Update();
    EXPECT_EQ(g_Renderer->GetDrawOrder().back(), words);
    g_Renderer->DeleteSprite(later);

    // The words leave with the game.
    game.reset();
    for (SpriteHandle sprite : g_Renderer->GetDrawOrder()) EXPECT_NE(PictureOf(sprite), "Data/Images/FolderInUse.png");
}

TEST_F(GameTest, AGameThatHoldsItsFolderShowsNoSuchWords) {
    WritePlayer("Ann");
    Start();
    game->Update();
    EXPECT_FALSE(game->IsLockedOut());
    EXPECT_EQ(game->GetFolderInUseWarning()->GetSprite(), 0);
    for (SpriteHandle sprite : g_Renderer->GetDrawOrder()) EXPECT_NE(PictureOf(sprite), "Data/Images/FolderInUse.png");
}

}  // namespace
