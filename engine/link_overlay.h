#pragma once

#include <vector>

#include "engine/effect.h"
#include "engine/sprite_record.h"

// Link images laid over a tile and faded in. The images are placed on the
// target when the effect starts and do not follow it afterwards; they stay on
// screen until the effect is deleted.
class LinkOverlay : public Effect {
public:
    LinkOverlay(int delay, int duration);
    ~LinkOverlay() override;

    // Before the start: adds the image of a link type (1 to 12); any other
    // type adds an entry without an image.
    void AddLink(int type);
    int GetLinkCount() const { return static_cast<int>(types_.size()); }
    const std::vector<SpriteHandle>& GetLinkSprites() const { return sprites_; }

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    // New sprites for the same link types.
    std::unique_ptr<Effect> Clone() const override;

private:
    bool CanTouchLinks() const;
    void SetLinkAlpha(int alpha) const;

    int delay_;
    int duration_;
    std::vector<int> types_;
    std::vector<SpriteHandle> sprites_;
};
