// The board's own short-lived effects over the tiles: rings where sides match
// and climbing point pop-ups. Each is a holder owning nothing but its effect;
// the board keeps the sprites and deletes holder and sprites once the effect
// has stopped.

#include <algorithm>

#include "board/board_colours.h"
#include "board/square_grid.h"
#include "engine/effect.h"
#include "engine/effects/climb_and_fade.h"
#include "engine/effects/grow_and_vanish.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/sprite_group.h"

namespace {

std::string RandomPopSound() {
    return "Pop" + std::to_string(RandomInt(4) + 1);
}

// Pop-ups climb by their own value per tick, halved on a Puzzle board, but
// never by 4 and never faster than 5.
int ClimbStep(int value, bool puzzleBoard) {
    // The halving is an integer division: on a Puzzle board 9 gives 4, which becomes 3, and 1
    // gives 0, a pop-up that does not climb.
    int step = puzzleBoard ? value / 2 : value;
    if (step == 4) step = 3;
    return std::clamp(step, 0, 5);
}

}  // namespace

// Needs a renderer; the drawing methods that lead here return early without one. Handle 0 is
// passed back unconfigured, and callers store it like any other.
SpriteHandle CSquareGrid::MakeEffectSprite(const std::string& path, int x, int y, std::uint32_t tint,
                                           std::uint8_t alpha) {
    const SpriteHandle handle = g_Renderer->CreatePicture(path);
    if (handle != 0) {
        SpriteRecord& record = g_Renderer->GetSprite(handle);
        record.x = x;
        record.y = y;
        record.SetColour(tint);
        record.alpha = alpha;
    }
    return handle;
}

// Holders and sprite ranges are parallel arrays: index i in effectFirstSprite_ and
// effectLastSprite_ gives the inclusive slice of effectSprites_ that belongs to effectHolders_[i].
// With three sprites already stored, two new ones get first 3 and last 4; an empty list gets first
// 3 and last 2, a slice of length zero. The three arrays must grow and shrink together.
void CSquareGrid::AddBoardEffect(const std::vector<SpriteHandle>& sprites, std::unique_ptr<Effect> effect,
                                 const std::function<void(SpriteGroup&)>& prepare) {
    auto holder = std::make_unique<SpriteGroup>();
    effectFirstSprite_.push_back(static_cast<int>(effectSprites_.size()));
    for (SpriteHandle sprite : sprites) {
        effectSprites_.push_back(sprite);
        holder->AddLayer(sprite);
    }
    effectLastSprite_.push_back(static_cast<int>(effectSprites_.size()) - 1);
    // Runs once the layers are in and before the effect is attached; the hint cursors use it to
    // scale and centre their holder.
    if (prepare) prepare(*holder);
    holder->SetEffect(std::move(effect));
    effectHolders_.push_back(std::move(holder));
}

// Walks backwards so that erasing entry i moves only entries already handled. An effect that stops
// during its tick is removed on the next call, not on this one.
void CSquareGrid::ReapBoardEffects() {
    for (int i = static_cast<int>(effectHolders_.size()) - 1; i >= 0; --i) {
        SpriteGroup& holder = *effectHolders_[i];
        if (holder.IsEffectRunning()) {
            holder.TickEffect();
            continue;
        }
        holder.DetachEffect();
        // The reference above dangles from here on. The range at i is still needed to find the
        // sprites, so it is erased last.
        effectHolders_.erase(effectHolders_.begin() + i);
        const int first = effectFirstSprite_[i];
        const int last = effectLastSprite_[i];
        for (int s = last; s >= first; --s) {
            if (effectSprites_[s] != 0 && g_Renderer != nullptr) g_Renderer->DeleteSprite(effectSprites_[s]);
            effectSprites_.erase(effectSprites_.begin() + s);
        }
        // Later slices slide down by the number of sprites removed: with ranges 0-2 and 3-4,
        // removing the first turns the second into 0-1.
        const int length = last - first + 1;
        for (std::size_t later = i + 1; later < effectFirstSprite_.size(); ++later) {
            effectFirstSprite_[later] -= length;
            effectLastSprite_[later] -= length;
        }
        effectFirstSprite_.erase(effectFirstSprite_.begin() + i);
        effectLastSprite_.erase(effectLastSprite_.begin() + i);
    }
}

// Holders go before the sprites they refer to. Without a renderer the handles stay listed, and
// ranges added later start after them.
void CSquareGrid::ClearEffects() {
    effectHolders_.clear();
    bonusHolders_.clear();
    effectFirstSprite_.clear();
    effectLastSprite_.clear();
    if (g_Renderer != nullptr) {
        for (SpriteHandle sprite : effectSprites_) {
            if (sprite != 0) g_Renderer->DeleteSprite(sprite);
        }
        for (SpriteHandle sprite : bonusSprites_) {
            if (sprite != 0) g_Renderer->DeleteSprite(sprite);
        }
        effectSprites_.clear();
        bonusSprites_.clear();
    }
}

// The holder index is only good until the next reaping, which moves later holders down. The stored
// last index is inclusive, hence the + 1 for the iterator range.
std::vector<SpriteHandle> CSquareGrid::GetEffectSprites(int holder) const {
    if (holder < 0 || holder >= GetEffectCount()) {
        return {};
    }
    return {effectSprites_.begin() + effectFirstSprite_[holder],
            effectSprites_.begin() + effectLastSprite_[holder] + 1};
}

const Effect* CSquareGrid::GetEffect(int holder) const {
    return holder >= 0 && holder < GetEffectCount() ? effectHolders_[holder]->GetEffect() : nullptr;
}

void CSquareGrid::DrawBonus(int value, Point at, int colour, int delay, const std::string& sound) {
    if (g_Renderer == nullptr) {
        return;
    }
    const std::uint32_t tint = ColourTint(colour);
    std::vector<SpriteHandle> sprites;
    sprites.push_back(MakeEffectSprite("Data/Images/Plusc0.png", at.x - 13, at.y - 23, tint, 0));
    // Value 0 shows the plus sign alone.
    const std::string digits = value > 0 ? std::to_string(value) : std::string();
    // Digits stand 20 pixels apart, right of the plus sign: for 12 at x = 100, the plus is at 87,
    // the 1 at 102 and the 2 at 122.
    for (std::size_t k = 0; k < digits.size(); ++k) {
        sprites.push_back(MakeEffectSprite(std::string("Data/Images/") + digits[k] + "c0.png",
                                           at.x + 2 + 20 * static_cast<int>(k), at.y - 23, tint, 0));
    }
    // Larger values last longer: 12 gives 56, while 1, 0 and negative values give 50.
    const int duration = std::max(value, 0) / 2 + 50;
    AddBoardEffect(sprites, std::make_unique<ClimbAndFade>(ClimbStep(value, puzzleMode_), delay, duration, sound));
}

void CSquareGrid::AddRoundRing(Point centre, int colour, int delay, const std::string& sound, std::uint8_t alpha) {
    const SpriteHandle ring =
        MakeEffectSprite("Data/Images/RoundFX.png", centre.x - 32, centre.y - 32, ColourTint(colour), alpha);
    AddBoardEffect({ring}, std::make_unique<GrowAndVanish>(1.0f, 3.0f, delay, 0.1f, sound));
}

void CSquareGrid::DrawRoundFX(Point centre, int colour, int delay, bool popSound) {
    if (g_Renderer == nullptr) {
        return;
    }
    std::string sound;
    if (popSound && g_SoundManager != nullptr) {
        sound = RandomPopSound();
        g_SoundManager->Play(sound);
    }
    AddRoundRing(centre, colour, delay, sound, 0);
}

// The three vectors run in parallel, as ResolveTile fills them; colours and pointValues must be at
// least as long as points. Delays are 0, 5, 10 and 15 for a tile matching on four sides.
void CSquareGrid::DrawMatchEffects(const std::vector<Point>& points, const std::vector<int>& colours,
                                   const std::vector<int>& pointValues, bool placing) {
    if (points.empty() || g_Renderer == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int delay = 5 * static_cast<int>(i);
        ProfilerBegin(ToIndex(ProfilerSection::DrawBonus));
        // A tile put down rings with a pop as each match shows; the rings of a
        // rebuilt board all start at once, already visible, in silence.
        if (placing) {
            AddRoundRing(points[i], colours[i], delay, RandomPopSound(), 0);
        } else {
            AddRoundRing(points[i], colours[i], 0, std::string(), 255);
        }
        // Pop-ups keep the staggered delay even where the rings all start at once, and stay silent
        // because a placed tile's ring carries the pop.
        DrawBonus(pointValues[i], points[i], colours[i], delay, std::string());
        ProfilerEnd(ToIndex(ProfilerSection::DrawBonus));
    }
}
