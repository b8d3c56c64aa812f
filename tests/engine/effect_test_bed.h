#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/effect.h"
#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

// A headless engine in a fresh working directory whose Data folder holds only
// the plain images and sounds a test makes, so sizes are known exactly.
class EffectTestBed {
public:
    EffectTestBed();

    // A sprite of a width x height image at (x, y).
    SpriteHandle MakeSprite(int width, int height, int x = 0, int y = 0);
    // A group of one such sprite.
    std::unique_ptr<SpriteGroup> MakeGroup(int width, int height, int x = 0, int y = 0);
    // Loads "Data/Sounds/<name>.wav" under its name on a channel.
    void LoadSound(const std::string& name, int channel);
    // The names of the sounds played since the last call, in order.
    std::vector<std::string> TakePlayedSounds();

    // Writes a plain image (once) and returns its path.
    std::string ImagePath(int width, int height);

    Renderer& GetRenderer() { return engine_.GetRenderer(); }
    SpriteRecord& Record(SpriteHandle handle) { return engine_.GetRenderer().GetSprite(handle); }

private:
    TempWorkdir workdir_{TempWorkdir::DataLink::None};
    HeadlessEngine engine_;
    std::size_t recordsSeen_ = 0;
};

// What a group shows after one tick of its effect.
struct TickState {
    int tick = 0;
    Point position;
    float angle = 0.0f;
    ScaleXY scale;
    int alpha = 0;
    bool running = false;
    std::vector<std::string> sounds;
};

// Attaches the effect to the group and ticks it `ticks` times, reading the
// group back after every tick.
std::vector<TickState> RunEffect(EffectTestBed& bed, SpriteGroup& group, std::unique_ptr<Effect> effect, int ticks);

// The tick on which the effect stopped running (0 when it still runs).
int EndTick(const std::vector<TickState>& states);
// The ticks on which a sound played.
std::vector<int> SoundTicks(const std::vector<TickState>& states, const std::string& name);
