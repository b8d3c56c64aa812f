#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "board/tile.h"
#include "engine/effects/climb_and_fade.h"
#include "platform/debug_log.h"
#include "tests/board/board_fixture.h"

// What the rules tests share: tiles put straight onto cells, the board's
// pop-ups read back as (cell, delay, value), the debug log of the test's own
// working directory, and the sounds played.
class RulesTest : public BoardTest {
protected:
    ~RulesTest() override { platform::CloseDebugLog(); }

    static void Put(CSquareGrid& board, int x, int y, int north, int east, int south, int west, int bomb = 0,
                    bool gem = false, int monster = 0) {
        std::unique_ptr<TileBase> tile = std::make_unique<Tile>(north, east, south, west, bomb, gem);
        tile->SetMonsterId(monster);
        ASSERT_TRUE(board.PlaceTile(tile, x, y, false, nullptr)) << x << "," << y;
    }

    // Every playable cell of the board gets a tile of one colour.
    static void FillUniform(CSquareGrid& board, int colour) {
        for (int x = 0; x < board.GetColumns(); ++x) {
            for (int y = 0; y < board.GetRows(); ++y) {
                if (board.IsCellPlayable(x, y)) Put(board, x, y, colour, colour, colour, colour);
            }
        }
    }

    struct PopUp {
        Point cell;  // the cell whose centre it stands on
        int delay;
        int digits;  // number of digit images
    };
    // The climbing pop-ups among the board effects, in creation order.
    static std::vector<PopUp> PopUps(const CSquareGrid& board) {
        std::vector<PopUp> found;
        for (int i = 0; i < board.GetEffectCount(); ++i) {
            const Effect* effect = board.GetEffect(i);
            if (dynamic_cast<const ClimbAndFade*>(effect) == nullptr) continue;
            const std::vector<SpriteHandle> sprites = board.GetEffectSprites(i);
            const SpriteRecord& plus = g_Renderer->GetSprite(sprites[0]);
            // The plus sign stands 13 left of and 23 above the point shown.
            const int px = plus.x + 13 - board.GetOriginX();
            const int py = plus.y + 23 - board.GetOriginY();
            found.push_back({{px / 64, py / 64}, -effect->GetFrameCounter(), static_cast<int>(sprites.size()) - 1});
        }
        return found;
    }

    // The digits a pop-up shows, read from its image names.
    static int PopUpValue(const CSquareGrid& board, int holder) {
        int value = 0;
        const std::vector<SpriteHandle> sprites = board.GetEffectSprites(holder);
        for (std::size_t k = 1; k < sprites.size(); ++k) {
            const std::string path = ImagePath(sprites[k]);
            value = value * 10 + (path[std::string("Data/Images/").size()] - '0');
        }
        return value;
    }

    static void OpenLog() { ASSERT_TRUE(platform::OpenDebugLog("Debug.txt")); }
    static std::string LogText() {
        platform::FlushDebugLog();
        std::ifstream in("Debug.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // How often a sound file was played since the records were cleared.
    int Plays(const std::string& fileName) {
        auto& audio = engine_.GetAudio();
        int plays = 0;
        for (const auto& record : audio.GetRecords()) {
            if (record.call != platform::RecordingAudioBackend::Call::PlaySound) continue;
            const std::string& path = audio.GetSoundPath(record.sound);
            if (path.size() >= fileName.size() &&
                path.compare(path.size() - fileName.size(), fileName.size(), fileName) == 0) {
                ++plays;
            }
        }
        return plays;
    }

    static void RunUntilIdle(CSquareGrid& board, int limit = 400) {
        for (int tick = 0; tick < limit && (board.IsBusy() || board.IsEffectRunning()); ++tick) board.Update();
    }
};
