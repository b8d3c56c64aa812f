#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/level_records.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "flow/game.h"
#include "player/player.h"
#include "screens/blocks_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

// A Monsters screen on the null back end with the generated art and the
// recording mixer, a seeded generator and a player whose tutorial cards
// have all been seen (a test that wants one turns its flag back on). Ticks
// advance the frame counter as the hub does.
class BlocksScreenTest : public ::testing::Test {
protected:
    BlocksScreenTest() : player("Ann") {
        g_FrameCounter = 0;
        ResetColourDigits();
        for (int flag = 0; flag <= static_cast<int>(TutoFlag::TutoMonstersNoMonsters); ++flag)
            player.SetTutoFlag(static_cast<TutoFlag>(flag), false);
    }
    ~BlocksScreenTest() override { screen.reset(); }

    void Make(const MonstersLevel& record, bool timed = false) {
        level = record;
        screen = std::make_unique<BlocksScreen>(level, &player, timed);
    }
    void MakeBuiltIn(int index, bool timed = false) { Make(*Game::BuildMonstersLevel(index, timed), timed); }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++g_FrameCounter;
            screen->Update();
        }
    }
    // Ticks until the condition holds; false when it did not within the limit.
    template <typename Condition>
    bool TickUntil(Condition condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Tick();
        }
        return condition();
    }
    // Closes the help of level 0 (one click) and runs the opening.
    void ReachPlay() {
        Tick();
        if (screen->GetHelpScreen() != nullptr) screen->OnLButtonUp(0, 500, 500);
        ASSERT_TRUE(TickUntil([&] { return screen->GetIntroState() == BlocksScreen::IntroState::Playing; }));
    }
    // Ticks until the first monster rests in its box.
    void WaitForMonster() {
        ASSERT_TRUE(TickUntil([&] {
            return screen->GetWaitingMonster() != nullptr && !screen->GetWaitingMonster()->IsAnimationRunning();
        }));
    }
    void WaitForTile() {
        ASSERT_TRUE(TickUntil([&] {
            return screen->GetWaitingTile() != nullptr && !screen->GetWaitingTile()->IsAnimating() &&
                   !screen->IsDropPending();
        }));
    }

    // A press, moves in steps of at most 16 pixels, and a release.
    void Drag(Point from, Point to) {
        screen->OnMouseMove(0, from.x, from.y);
        screen->OnLButtonDown(0, from.x, from.y);
        const int steps = std::max(1, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 16);
        for (int i = 1; i <= steps; ++i)
            screen->OnMouseMove(0, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        screen->OnLButtonUp(0, to.x, to.y);
    }
    void Click(Point at) {
        screen->OnMouseMove(0, at.x, at.y);
        screen->OnLButtonDown(0, at.x, at.y);
        screen->OnLButtonUp(0, at.x, at.y);
    }

    CGrid& Board() const { return *screen->GetBoard(); }
    Point CellCentre(int x, int y) const {
        const Point at = Board().CellToPixel(x, y);
        return {at.x + 32, at.y + 32};
    }
    static Point Centre(const TileBase& tile) { return tile.GetCentre(); }
    std::vector<int> Sides(const TileBase& tile) const {
        std::vector<int> sides;
        tile.GetSides(sides);
        return sides;
    }
    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> names;
        auto& audio = engine.GetAudio();
        for (const auto& record : audio.GetRecords())
            if (record.call == platform::RecordingAudioBackend::Call::PlaySound)
                names.push_back(std::filesystem::path(audio.GetSoundPath(record.sound)).stem().string());
        return names;
    }

    ScopedRandomSource random{FixedSequence(5)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    Player player;
    MonstersLevel level;
    std::unique_ptr<BlocksScreen> screen;
};

// Where the pointer must go for a held monster to lie with its top-left on
// a cell: the group is centred on the pointer.
inline Point PointerForMonsterAt(const CGrid& board, const TileGroup& monster, int column, int row) {
    const Point cell = board.CellToPixel(column, row);
    const Point centre = monster.GetCentre();
    const Point topLeft = monster.GetPosition();
    return {cell.x + centre.x - topLeft.x, cell.y + centre.y - topLeft.y};
}

// The first cell (column-major) where the monster, as it is turned now,
// would lie on free playable cells with its top-left there; (-1, -1) when
// there is none.
inline Point FreeSpotFor(const CGrid& board, const TileGroup& monster) {
    const Point topLeft = monster.GetPosition();
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 16; ++row) {
            const Point origin = board.CellToPixel(column, row);
            bool fits = true;
            for (int i = 0; i < monster.GetTileCount() && fits; ++i) {
                const Point at = monster.GetTile(i)->GetPosition();
                Point cell;
                fits = board.PixelToCell(origin.x + at.x - topLeft.x + 32, origin.y + at.y - topLeft.y + 32, cell) &&
                       board.IsCellPlayable(cell.x, cell.y) && !board.FindTileAtCell(cell.x, cell.y, nullptr);
            }
            if (fits) return {column, row};
        }
    return {-1, -1};
}
