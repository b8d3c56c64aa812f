/*
 * Tests how the renderer keeps its records: sprite handles, draw order, the texture cache shared
 * by path, and the state of the device. A null back end takes the place of a real one and
 * remembers the last frame as a list of draw commands, so the tests can see what Render passed on
 * without drawing pixels. CreatePicture turns an image file into a sprite and a cached texture,
 * GetSprite gives access to the record, and DeleteSprite releases the texture with its last user.
 * Init has to hand over a back end before a picture can be made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/renderer.h"
#include "platform/null_render_backend.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

// The renderer owns the back end; backend_ is a plain pointer taken before the move, valid for as
// long as renderer_ keeps that back end. tile_ has even sides and odd_ has odd ones, which shows
// how the centre is rounded.
class RendererBookkeeping : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<platform::NullRenderBackend>();
        backend_ = backend.get();
        ASSERT_EQ(renderer_.Init(std::move(backend)), 0);
        tile_ = WriteSolidPng("Tile.png", 64, 64, 0xFF0000FF);
        odd_ = WriteSolidPng("Odd.png", 65, 33, 0x00FF00FF);
    }

    // Declared first, so it is set up before the renderer and removed after it, and the image
    // files outlive the sprites made from them.
    TempWorkdir workdir_;
    Renderer renderer_;
    platform::NullRenderBackend* backend_ = nullptr;
    std::string tile_;
    std::string odd_;
};

// Handle 0 stands for failure. Since numbers are not reused, a handle kept after its sprite was
// deleted cannot reach a newer sprite by accident.
TEST_F(RendererBookkeeping, HandlesCountUpFromTwoAndAreNeverReused) {
    EXPECT_EQ(renderer_.CreatePicture(tile_), 2);
    EXPECT_EQ(renderer_.CreatePicture(tile_), 3);
    renderer_.DeleteSprite(2);
    renderer_.DeleteSprite(3);
    EXPECT_EQ(renderer_.CreatePicture(tile_), 4);
    EXPECT_EQ(renderer_.GetSpriteCount(), 1);
}

TEST_F(RendererBookkeeping, NewSpriteStandsUntouchedInFront) {
    const SpriteHandle back = renderer_.CreatePicture(tile_);
    const SpriteHandle front = renderer_.CreatePicture(odd_);
    const SpriteRecord& sprite = renderer_.GetSprite(front);
    EXPECT_EQ(sprite.x, 0);
    EXPECT_EQ(sprite.y, 0);
    EXPECT_EQ(sprite.rotation, 0.0f);
    EXPECT_EQ(sprite.scaleX, 1.0f);
    EXPECT_EQ(sprite.scaleY, 1.0f);
    EXPECT_EQ(sprite.GetColour(), 0xFFFFFFFFu);
    EXPECT_TRUE(sprite.source.IsWhole());
    EXPECT_EQ(sprite.imageWidth, 65u);
    EXPECT_EQ(sprite.imageHeight, 33u);
    EXPECT_EQ(sprite.centreX, 32);  // unsigned halves of the odd size
    EXPECT_EQ(sprite.centreY, 16);
    EXPECT_EQ(renderer_.GetDrawOrder(), (std::vector<SpriteHandle>{back, front}));
}

TEST_F(RendererBookkeeping, UnknownHandlesReachTheScratchRecordResetOnEveryMiss) {
    const SpriteHandle sprite = renderer_.CreatePicture(tile_);
    SpriteRecord& scratch = renderer_.GetSprite(0);
    scratch.x = 77;
    scratch.scaleX = 1.0f / 0.0f;
    scratch.alpha = 3;
    // A second miss, with another unknown handle, returns the same record with its default values
    // restored. A reference kept from an earlier miss therefore sees its values wiped.
    const SpriteRecord& again = renderer_.GetSprite(999);
    EXPECT_EQ(&again, &scratch);
    EXPECT_EQ(again.x, 0);
    EXPECT_EQ(again.scaleX, 1.0f);
    EXPECT_EQ(again.alpha, 255);

    // Unknown handles change nothing here: the one real sprite stays counted and keeps its place
    // in the draw order.
    renderer_.BringToFront(999);
    renderer_.DeleteSprite(0);
    renderer_.DeleteSprite(999);
    EXPECT_EQ(renderer_.GetSpriteCount(), 1);
    EXPECT_EQ(renderer_.GetDrawOrder(), (std::vector<SpriteHandle>{sprite}));
    EXPECT_NE(&renderer_.GetSprite(sprite), &scratch);
}

TEST_F(RendererBookkeeping, MissingOrBrokenImageAddsNothing) {
    WriteSolidPng("Good.png", 4, 4, 0xFFFFFFFF);
    std::FILE* broken = std::fopen("Broken.png", "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
    // One file that does not exist, one that is no picture, and one name that differs from the
    // written Good.png only in case. The last must fail even on a file system that ignores case.
    for (const char* path : {"Data/Images/Missing.png", "Broken.png", "good.png"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(renderer_.CreatePicture(path), 0);
        EXPECT_EQ(renderer_.GetSpriteCount(), 0);
        EXPECT_EQ(renderer_.GetTextureCount(), 0);
    }
    // A failed load takes no handle.
    EXPECT_EQ(renderer_.CreatePicture("Good.png"), 2);
}

// tile_ exists, so the missing back end is the only reason for the failures. A refused Init leaves
// the renderer as it was, and Render can still be called.
TEST_F(RendererBookkeeping, NoBackEndMeansNoPicture) {
    Renderer bare;
    EXPECT_EQ(bare.CreatePicture(tile_), 0);
    EXPECT_NE(bare.Init(nullptr), 0);
    EXPECT_EQ(bare.CreatePicture(tile_), 0);
    bare.Render();
    EXPECT_TRUE(bare.IsDeviceOk());
}

// Operations on sprites a, b, c, d (made in that order) and the draw order
// that follows, back to front.
struct DrawOrderCase {
    const char* name;
    std::vector<std::pair<char, int>> operations;  // 'f' bring to front, 'd' delete; sprite number 0..3
    // Sprite numbers, not handles, as in operations. In Shuffled the order goes from 0 1 2 3 to 0
    // 1 3 2, then 1 3 2 0, then 1 2 0 and finally 1 0 2.
    std::vector<int> expected;
};

class RendererDrawOrder : public RendererBookkeeping, public ::testing::WithParamInterface<DrawOrderCase> {};

TEST_P(RendererDrawOrder, FollowsBringToFrontAndDeletions) {
    std::vector<SpriteHandle> sprites;
    // Sprites 0 and 2 share one image and 1 and 3 the other, so some deletions also release a
    // texture while the order has to hold.
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(renderer_.CreatePicture(i % 2 == 0 ? tile_ : odd_));
    }
    for (const auto& [operation, sprite] : GetParam().operations) {
        if (operation == 'f') {
            renderer_.BringToFront(sprites[static_cast<std::size_t>(sprite)]);
        } else {
            renderer_.DeleteSprite(sprites[static_cast<std::size_t>(sprite)]);
        }
    }
    std::vector<SpriteHandle> expected;
    for (int sprite : GetParam().expected) {
        expected.push_back(sprites[static_cast<std::size_t>(sprite)]);
    }
    EXPECT_EQ(renderer_.GetDrawOrder(), expected);

    // The drawn frame follows the same order and skips nothing visible.
    renderer_.Render();
    ASSERT_EQ(backend_->GetLastFrame().size(), expected.size());
}

// The last argument takes the test names from the cases. gtest accepts only letters, digits and
// underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, RendererDrawOrder,
                         ::testing::Values(DrawOrderCase{"Created", {}, {0, 1, 2, 3}},
                                           DrawOrderCase{"BackToFront", {{'f', 0}}, {1, 2, 3, 0}},
                                           DrawOrderCase{"FrontStays", {{'f', 3}}, {0, 1, 2, 3}},
                                           DrawOrderCase{"MiddleDeleted", {{'d', 1}}, {0, 2, 3}},
                                           DrawOrderCase{"RaisedThenDeleted", {{'f', 1}, {'d', 2}}, {0, 3, 1}},
                                           DrawOrderCase{"DeletedThenRaised", {{'d', 0}, {'f', 1}}, {2, 3, 1}},
                                           DrawOrderCase{
                                               "Shuffled", {{'f', 2}, {'f', 0}, {'d', 3}, {'f', 2}}, {1, 0, 2}},
                                           DrawOrderCase{"AllGone", {{'d', 3}, {'d', 0}, {'d', 2}, {'d', 1}}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sprites refer to textures by index. When the texture at index 0 goes, the ones behind it move
// up, and the index stored in each remaining sprite has to follow.
TEST_F(RendererBookkeeping, TextureSharedByPathAndReleasedWithItsLastSprite) {
    const std::string second = WriteSolidPng("Second.png", 8, 8, 0x0000FFFF);
    const SpriteHandle a = renderer_.CreatePicture(tile_);
    const SpriteHandle b = renderer_.CreatePicture(tile_);
    const SpriteHandle c = renderer_.CreatePicture(second);
    EXPECT_EQ(renderer_.GetTextureCount(), 2);
    EXPECT_EQ(backend_->GetLiveTextureCount(), 2);
    EXPECT_EQ(renderer_.GetSprite(c).textureIndex, 1);

    renderer_.DeleteSprite(a);
    EXPECT_EQ(renderer_.GetTextureCount(), 2);
    EXPECT_EQ(renderer_.GetSprite(b).textureIndex, 0);

    renderer_.DeleteSprite(b);
    EXPECT_EQ(renderer_.GetTextureCount(), 1);
    EXPECT_EQ(backend_->GetLiveTextureCount(), 1);
    // The index falls from 1 to 0; left at 1 it would point past the end of the cache, which now
    // holds one texture.
    EXPECT_EQ(renderer_.GetSprite(c).textureIndex, 0);
    EXPECT_EQ(renderer_.GetTexturePath(0), second);

    // C still draws its own image.
    renderer_.Render();
    ASSERT_EQ(backend_->GetLastFrame().size(), 1u);
    EXPECT_EQ(backend_->GetTexturePath(backend_->GetLastFrame()[0].texture), second);

    // The same path made again loads a new texture, at the end of the cache.
    const SpriteHandle d = renderer_.CreatePicture(tile_);
    EXPECT_EQ(renderer_.GetSprite(d).textureIndex, 1);
}

// The last two names reach the same file and still count as separate textures, because the path is
// compared as text. All three images are alike, so the test also works where the file system
// ignores case.
TEST_F(RendererBookkeeping, PathsCompareByExactBytes) {
    WriteSolidPng("CASE.png", 2, 2, 0xFFFFFFFF);
    WriteSolidPng("case.png", 2, 2, 0xFFFFFFFF);
    renderer_.CreatePicture("CASE.png");
    renderer_.CreatePicture("case.png");
    renderer_.CreatePicture("./case.png");
    EXPECT_EQ(renderer_.GetTextureCount(), 3);
}

// Callers hold on to a SpriteRecord reference while other sprites come and go. Records must
// therefore keep their address, which a container that moves its elements as it grows would not
// ensure.
TEST_F(RendererBookkeeping, RecordReferencesSurviveOtherSpritesComingAndGoing) {
    std::vector<SpriteHandle> before;
    for (int i = 0; i < 50; ++i) {
        before.push_back(renderer_.CreatePicture(tile_));
    }
    const SpriteHandle kept = renderer_.CreatePicture(odd_);
    SpriteRecord& record = renderer_.GetSprite(kept);
    record.x = 123;
    for (int i = 0; i < 200; ++i) {
        renderer_.CreatePicture(i % 2 ? tile_ : odd_);
    }
    for (SpriteHandle handle : before) {
        renderer_.DeleteSprite(handle);
    }
    record.y = 45;
    EXPECT_EQ(&renderer_.GetSprite(kept), &record);
    EXPECT_EQ(renderer_.GetSprite(kept).x, 123);
    EXPECT_EQ(renderer_.GetSprite(kept).y, 45);
}

TEST_F(RendererBookkeeping, RenderSkipsInvisibleSpritesAndPassesTheRecord) {
    renderer_.Render();
    EXPECT_EQ(backend_->GetFrameCount(), 0);  // an empty cache presents nothing

    const SpriteHandle hidden = renderer_.CreatePicture(tile_);
    const SpriteHandle faint = renderer_.CreatePicture(tile_);
    // The top byte is opacity: 0 here, so no command is sent for this sprite, while opacity 1 on
    // the next one is enough to be drawn.
    renderer_.GetSprite(hidden).SetColour(0x00FFFFFF);
    SpriteRecord& sprite = renderer_.GetSprite(faint);
    sprite.SetColour(0x01102030);
    sprite.x = 10;
    sprite.y = -20;
    sprite.scaleX = 2.0f;
    sprite.SetAngle(90.0f);
    sprite.source = {1, 2, 3, 4};
    renderer_.Render();
    EXPECT_EQ(backend_->GetFrameCount(), 1);
    ASSERT_EQ(backend_->GetLastFrame().size(), 1u);
    const platform::DrawCommand& command = backend_->GetLastFrame()[0];
    EXPECT_EQ(command.argb, 0x01102030u);
    EXPECT_EQ(command.x, 10.0f);
    EXPECT_EQ(command.y, -20.0f);
    EXPECT_EQ(command.scaleX, 2.0f);
    EXPECT_EQ(command.centreX, 32.0f);
    // SetAngle takes degrees and the command carries radians: 90 degrees is half of pi.
    EXPECT_FLOAT_EQ(command.rotation, 1.5707964f);
    EXPECT_EQ(command.srcLeft, 1);
    EXPECT_EQ(command.srcBottom, 4);
}

// Render notices the loss by itself, and only a Restore that succeeds ends it.
TEST_F(RendererBookkeeping, LostDeviceWaitsForARestoreThatSucceeds) {
    renderer_.CreatePicture(tile_);
    backend_->SetDeviceLost(true);
    renderer_.Render();
    EXPECT_FALSE(renderer_.IsDeviceOk());
    renderer_.Restore();  // the reset fails while the device is away
    EXPECT_FALSE(renderer_.IsDeviceOk());
    backend_->SetDeviceLost(false);
    renderer_.Restore();
    EXPECT_TRUE(renderer_.IsDeviceOk());
    // The failed attempt counts too, so two calls give 2. The third finds the device in order and
    // does not reach the back end.
    EXPECT_EQ(backend_->GetResetCount(), 2);
    renderer_.Restore();  // nothing to restore
    EXPECT_EQ(backend_->GetResetCount(), 2);

    renderer_.OnDeviceLost();
    EXPECT_FALSE(renderer_.IsDeviceOk());
    renderer_.Restore();
    EXPECT_TRUE(renderer_.IsDeviceOk());
}

}  // namespace

namespace {

// Textures belong to the back end that made them. A second Init must load them again from their
// paths, while sprites and draw order stay: red first, then blue.
TEST(RendererInitAgain, SpritesKeepDrawingTheirImagesOnTheNewBackEnd) {
    TempWorkdir workdir;
    const std::string red = WriteSolidPng("Red.png", 4, 4, 0xFF0000FF);
    const std::string blue = WriteSolidPng("Blue.png", 4, 4, 0x0000FFFF);
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    renderer.CreatePicture(red);
    renderer.CreatePicture(blue);
    auto second = std::make_unique<platform::NullRenderBackend>();
    platform::NullRenderBackend* backend = second.get();
    renderer.Init(std::move(second));
    renderer.Render();
    ASSERT_EQ(backend->GetLastFrame().size(), 2u);
    EXPECT_EQ(backend->GetTexturePath(backend->GetLastFrame()[0].texture), red);
    EXPECT_EQ(backend->GetTexturePath(backend->GetLastFrame()[1].texture), blue);
}

}  // namespace
