#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/level_builder.h"
#include "board/level_records.h"
#include "board/tile_base.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "player/player.h"
#include "screens/stacks_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace stacks_test {

inline constexpr unsigned kEscape = 27;
inline constexpr unsigned kSpace = 32;
inline constexpr unsigned kLeft = 37;
inline constexpr unsigned kRight = 39;
inline constexpr unsigned kDown = 40;

// One wave of all-blank tiles (only the gem tile of colour 1 has colour),
// blank walls, a well five columns wide and one line to make.
inline StacksLevel BlankLevel(int linesToMake = 1) {
    StacksLevel level;
    level.levelNumber = 3;
    level.innerWidth = 5;
    level.waveColourCounts = {1};
    level.waveBlankPercents = {1500};
    level.waveBlackCounts = {0};
    level.waveBombPercents = {0};
    level.linesToMake = linesToMake;
    return level;
}

}  // namespace stacks_test

// A Stacks screen on the generated art, the null back end and the recording
// mixer, seeded, with a player who has seen every tutorial card and is past
// the first two levels (their line card has no flag).
class StacksScreenTest : public ::testing::Test {
protected:
    StacksScreenTest() : player("Ann") {
        ResetColourDigits();
        g_FrameCounter = 0;
        for (int flag = 0; flag < kTutoFlagCount; ++flag) {
            player.SetTutoFlag(static_cast<TutoFlag>(flag), false);
        }
        for (int won = 0; won < 2; ++won) {
            player.RecordStacksScore(10);
        }
    }
    ~StacksScreenTest() override { screen.reset(); }

    void Make(const StacksLevel& level) {
        level_ = level;
        screen = std::make_unique<StacksScreen>(&level_, &player);
    }
    void MakeBuiltIn(int index) {
        std::unique_ptr<StacksLevel> built = BuildStacksLevel(index);
        Make(*built);
    }
    // One tick as the hub gives it: the clock first, then the screen.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++g_FrameCounter;
            screen->Update();
        }
    }
    // Ticks until the condition holds; false when it never did.
    template <typename Condition>
    bool TickUntil(Condition condition, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Tick();
        }
        return condition();
    }
    bool TickUntilPlaying() {
        return TickUntil([&] { return screen->GetIntroState() == StacksScreen::IntroState::Playing; });
    }
    // Ticks until a tile falls, no tile animates and the well is settled.
    bool TickUntilFalling() {
        return TickUntil([&] {
            const TileBase* tile = screen->GetFallingTile();
            return tile != nullptr && !tile->IsAnimating();
        });
    }
    // Steers the next falling tile to a board column and drops it fast;
    // false when no tile came or it never landed.
    bool DropAt(int column) {
        if (!TickUntilFalling()) return false;
        while (screen->GetColumn() > column) KeyUp(stacks_test::kLeft);
        while (screen->GetColumn() < column) KeyUp(stacks_test::kRight);
        KeyDown(stacks_test::kDown);
        const TileBase* tile = screen->GetFallingTile();
        return TickUntil([&] { return screen->GetFallingTile() != tile; });
    }
    // One tile in each inner column of a five-wide well: a blank row.
    bool DropRow() {
        for (int column = 1; column <= 5; ++column) {
            if (!DropAt(column)) return false;
        }
        return true;
    }
    void KeyUp(unsigned key) { screen->OnKeyUp(key, 1, 0); }
    void KeyDown(unsigned key) { screen->OnKeyDown(key, 0, 0); }

    static std::string ImagePath(SpriteHandle handle) {
        return g_Renderer->GetTexturePath(g_Renderer->GetSprite(handle).textureIndex);
    }
    static const SpriteRecord& Sprite(SpriteHandle handle) { return g_Renderer->GetSprite(handle); }

    ScopedRandomSource random{FixedSequence(1)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    Player player;
    StacksLevel level_;
    std::unique_ptr<StacksScreen> screen;
};
