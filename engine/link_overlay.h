#pragma once

#include <vector>

#include "engine/sprite_record.h"
#include "engine/timed_effect.h"

// Link images laid over a tile and faded in. The images are placed on the
// target when the effect starts and do not follow it afterwards; they stay on
// screen until the effect is deleted. A target that suppresses link overlays
// leaves them invisible.
class LinkOverlay : public TimedEffect {
public:
    LinkOverlay(int delay, int duration);
    ~LinkOverlay() override;

    // Before the start: adds the image of a link type (1 to 12); any other
    // type adds an entry without an image.
    void AddLink(int type);
    int GetLinkCount() const { return static_cast<int>(types_.size()); }
    const std::vector<SpriteHandle>& GetLinkSprites() const { return sprites_; }

    // New sprites for the same link types.
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    void SetLinkAlpha(int alpha) const;

    std::vector<int> types_;
    std::vector<SpriteHandle> sprites_;
};
