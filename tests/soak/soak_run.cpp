#include "tests/soak/soak_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "flow/game_words.h"
#include "flow/master_screen.h"
#include "flow/master_screen_layout.h"
#include "flow/roster_file.h"
#include "platform/debug_log.h"
#include "player/player.h"
#include "screens/blocks_screen.h"
#include "screens/puzzle_screen.h"
#include "screens/stacks_screen.h"
#include "tests/soak/earnest_play.h"
#include "tests/soak/monster_tile_check.h"
#include "tests/soak/roster_check.h"
#include "tests/soak/screen_identity.h"
#include "tests/soak/soak_input.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"

namespace {

constexpr const char* kDebugLogName = "Debug.txt";
constexpr std::uint64_t kDropLineRoom = 256;
// The mixer stand-in never ends a sound by itself; a real one does within a second or two.
constexpr std::uint64_t kSoundLengthTicks = 40;

// The current screen: a game screen with its level, the menu with its page.
std::string ScreenKey(const Game& game) {
    const Screen* screen = game.GetCurrentScreen();
    std::string key = screen != nullptr ? screen->GetName() : "none";
    if (const auto* menu = dynamic_cast<const MasterScreen*>(screen)) {
        key += " page " + std::to_string(static_cast<int>(menu->GetPage()));
    }
    for (const GameScreenRow& row : kGameScreenRows) {
        if (key == row.screenName && !game.GetRoster().empty()) {
            key += " level " + std::to_string(game.GetRoster().front()->GetLevel(row.mode));
        }
    }
    return key;
}

// The help page a game screen shows, if any.
const Screen* HelpScreenOf(const Screen* screen) {
    if (const auto* puzzle = dynamic_cast<const PuzzleScreen*>(screen)) {
        return puzzle->GetHelpScreen();
    }
    if (const auto* stacks = dynamic_cast<const StacksScreen*>(screen)) {
        return stacks->GetHelpScreen();
    }
    if (const auto* blocks = dynamic_cast<const BlocksScreen*>(screen)) {
        return blocks->GetHelpScreen();
    }
    return nullptr;
}

// The hub's overlay open over it, if any.
std::string HubOverlayKey(const Game& game) {
    if (game.GetPlayerChoice() != nullptr) {
        return "player choice";
    }
    if (game.GetPopUp() != nullptr) {
        return "pop-up";
    }
    if (game.GetScoreScreen() != nullptr) {
        return "score screen";
    }
    return {};
}

// The hub's overlay, or else the help page the screen shows, if any.
std::string OverlayKey(const Game& game) {
    std::string overlay = HubOverlayKey(game);
    if (const Screen* help = HelpScreenOf(game.GetCurrentScreen()); help != nullptr && overlay.empty()) {
        overlay = help->GetName();
    }
    return overlay;
}

// What the renderer and the mixer hold after a tick.
struct Holdings {
    int sprites = 0;
    int textures = 0;
    int sounds = 0;
};

Holdings HoldingsNow(HeadlessEngine& engine) {
    return {g_Renderer->GetSpriteCount(), g_Renderer->GetTextureCount(), engine.GetAudio().GetLoadedSoundCount()};
}

// Counts the visit that began on this tick, if one did: a screen newly made,
// with all the renderer and the mixer hold then, and an overlay newly opened.
// Only the screens are held to their yardstick: what an overlay adds cannot
// be told from what its screen, which plays on under it, does in the same
// tick, and whatever an overlay or a help page leaves behind is still there
// when the next screen is made. The reason of a leak, empty otherwise.
class VisitWatch {
public:
    std::string Observe(const Game& game, const Holdings& now, SoakShared& shared) {
        std::string fault;
        const Screen* screen = game.GetCurrentScreen();
        const std::string key = ScreenKey(game);
        const std::string overlay = OverlayKey(game);
        const ScreenIdentity identity = ScreenIdentity::Of(screen);
        if (identity != screen_) {
            // A menu made after a won level has the score screen over it from
            // the start, whose curves grow with the roster's scores; endless
            // play draws a new random level each time. Neither has a yardstick.
            // A help page the screen opens by itself is its own.
            const std::string over = HubOverlayKey(game);
            const bool endless = key.ends_with(" level " + std::to_string(kEndlessLevel));
            fault = shared.ledger.Record(over.empty() ? key : key + " under the " + over, now.sprites, now.textures,
                                         now.sounds, over.empty() && !endless);
            // The same level made again from the pop-up: "RestartLevel".
            if (key == key_ && overlay_ == "pop-up") {
                ++shared.levelRestarts;
            }
        } else if (!overlay.empty() && overlay != overlay_) {
            shared.ledger.Record(key + " + " + overlay, now.sprites, now.textures, now.sounds, false);
        }
        const std::string player = game.GetRoster().empty() ? std::string() : game.GetRoster().front()->GetName();
        if (player != player_ && !player_.empty()) {
            ++shared.playerChanges;
        }
        shared.largestRoster = std::max(shared.largestRoster, static_cast<std::uint32_t>(game.GetRoster().size()));
        screen_ = identity;
        key_ = key;
        overlay_ = overlay;
        player_ = player;
        return fault;
    }

private:
    ScreenIdentity screen_;
    std::string key_;
    std::string overlay_;
    std::string player_;
};

// The pictures the renderer's sprites show, the most used first: what a
// leak is made of.
std::string SpriteCensus() {
    std::map<std::string, int> counts;
    for (SpriteHandle handle : g_Renderer->GetDrawOrder()) {
        ++counts[g_Renderer->GetTexturePath(g_Renderer->GetSprite(handle).textureIndex)];
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [path, count] : counts) {
        ranked.emplace_back(count, path);
    }
    std::sort(ranked.rbegin(), ranked.rend());
    std::string text;
    for (std::size_t i = 0; i < ranked.size() && i < 12; ++i) {
        text += "\n    " + std::to_string(ranked[i].first) + " x " + ranked[i].second;
    }
    return text;
}

void Fail(SoakShared& shared, const std::string& reason) {
    shared.failed = true;
    std::snprintf(shared.failure, sizeof shared.failure, "tick %llu: %s", static_cast<unsigned long long>(shared.tick),
                  reason.c_str());
}

std::uint64_t LogSize() {
    platform::FlushDebugLog();
    std::error_code error;
    const auto size = std::filesystem::file_size(kDebugLogName, error);
    return error ? 0 : size;
}

// The checks run every kCheckPeriod ticks; the reason of the first that fails.
std::string PeriodicCheck(SoakShared& shared, Game& game) {
    const int sprites = g_Renderer->GetSpriteCount();
    shared.largestSpriteCount = std::max(shared.largestSpriteCount, sprites);
    shared.largestTextureCount = std::max(shared.largestTextureCount, g_Renderer->GetTextureCount());
    if (sprites > kSpriteCeiling) {
        return "the renderer holds " + std::to_string(sprites) + " sprites";
    }
    const std::uint64_t log = LogSize();
    shared.largestLog = std::max(shared.largestLog, log);
    // The cap, and the one line that says the rest is dropped.
    if (log > platform::kMaxDebugLogBytes + kDropLineRoom) {
        return "Debug.txt holds " + std::to_string(log) + " bytes, beyond its cap of " +
               std::to_string(platform::kMaxDebugLogBytes);
    }
    ++shared.rosterChecks;
    return CheckRosterFile(game);
}

}  // namespace

void WriteStartingRoster() {
    Roster roster;
    roster.push_back(std::make_unique<Player>("Soak"));
    auto open = std::make_unique<Player>("Timed Games");
    for (PlayerMode mode : {PlayerMode::Puzzle, PlayerMode::Monsters}) {
        for (int level = 0; level <= kTimedUnlockLevel; ++level) {
            open->RecordScore(mode, 1000 + 37 * level);
        }
    }
    roster.push_back(std::move(open));
    auto endless = std::make_unique<Player>("Endless");
    for (int mode = 0; mode < kPlayerModeCount; ++mode) {
        for (int level = 0; level < kEndlessLevel; ++level) {
            endless->RecordScore(static_cast<PlayerMode>(mode), 500 + level);
        }
    }
    roster.push_back(std::move(endless));
    RosterFile().Save(roster);
}

void RunSoakProcess(SoakShared& shared) {
    const std::uint32_t process = shared.processes++;
    platform::OpenDebugLog(kDebugLogName);
    HeadlessEngine engine;
    // The game's own draws too come from the seed, not from the C runtime.
    ScopedRandomSource gameRandom(FixedSequence(static_cast<std::uint32_t>(MixSeed(shared.seed, 3 * process + 1))));
    SoakInput input(MixSeed(shared.seed, 3 * process));
    EarnestPlay earnest(MixSeed(shared.seed, 3 * process + 2));
    RegisterProfilerSections();
    ResetColourDigits();
    g_FrameCounter = 0;

    const std::uint64_t eventsBefore = shared.events;
    const std::uint32_t earnestBefore = shared.earnestLevels;
    auto game = std::make_unique<Game>();
    VisitWatch visits;
    for (; shared.tick < shared.budget; ++shared.tick) {
        const std::uint64_t tick = shared.tick;
        input.Feed(*game, tick, !earnest.Act(*game));
        shared.events = eventsBefore + input.GetEventCount();
        shared.earnestLevels = earnestBefore + earnest.GetLevelsTaken();
        game->Update();
        g_Renderer->Render();
        engine.GetAudio().ClearRecords();
        if (tick % kSoundLengthTicks == 0) {
            for (int channel = 0; channel < 8; ++channel) {
                engine.GetAudio().FinishChannel(channel);
            }
        }
        if (const std::string fault = visits.Observe(*game, HoldingsNow(engine), shared); !fault.empty()) {
            Fail(shared, fault + "; the sprites now:" + SpriteCensus());
            return;
        }
        bool monstersCounted = false;
        if (const std::string fault = CheckMonsterTiles(*game, monstersCounted); !fault.empty()) {
            Fail(shared, fault);
            return;
        }
        if (monstersCounted) ++shared.monsterTileChecks;
        if ((tick + 1) % kCheckPeriod == 0) {
            if (const std::string fault = PeriodicCheck(shared, *game); !fault.empty()) {
                Fail(shared, fault);
                return;
            }
        }
    }
    // The end of the budget closes the game as a closed window does: the
    // roster saved on the way out must read back as the game last held it.
    Roster kept;
    for (const auto& player : game->GetRoster()) {
        kept.push_back(std::make_unique<Player>(*player));
    }
    game.reset();
    if (const std::string fault = CompareRosterFile(kept); !fault.empty()) {
        Fail(shared, "after the close: " + fault);
        return;
    }
    shared.largestLog = std::max(shared.largestLog, LogSize());
    platform::CloseDebugLog();
    shared.finished = true;
}
