#pragma once

#include <vector>

#include "engine/animatable.h"
#include "engine/sprite_record.h"

// Several renderer sprites (layers) that keep their relative placement, move
// together, turn about a common centre, scale and fade together. The group
// only arranges its layers: whoever made the sprites deletes them.
class SpriteGroup : public Animatable {
public:
    SpriteGroup();
    ~SpriteGroup() override;

    // Adopts the sprite's current position, scale, angle and alpha as the
    // layer's base values, so callers place and tint a sprite before adding it.
    // A handle of 0 (a sprite that failed to load) is not added.
    void AddLayer(SpriteHandle handle);
    // Removes the first layer with that handle; the sprite itself stays.
    void RemoveLayer(SpriteHandle handle);
    // Scales the group so that its box becomes width by height; false (and
    // nothing done) when the box is 0 wide or high.
    bool Resize(int width, int height);
    // Recomputes the anchor, the box and every layer's rotation centre.
    void UpdateBounds();

    const std::vector<SpriteHandle>& GetLayers() const { return layers_; }
    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    int GetAnchor() const { return anchor_; }

    void SetPosition(int x, int y) override;
    Point GetPosition() const override;
    void MoveBy(int dx, int dy) override;
    Point GetBottomCentre() const override;
    Point GetCentre() const override;
    void SetCentre(int x, int y) override;
    void SetAngle(float degrees) override;
    float GetAngle() const override;
    void SetScale(float scaleX, float scaleY) override;
    ScaleXY GetScale() const override;
    void RotateStep() override;
    void SetRelativeAlpha(int percent) override;
    int GetAlpha() const override;
    void SetAlpha(int percent) override;
    Size GetSize() const override;

private:
    std::vector<SpriteHandle> layers_;
    std::vector<Point> offsets_;
    std::vector<ScaleXY> baseScales_;
    std::vector<float> baseAngles_;
    int anchor_ = 0;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
    std::vector<int> baseAlphas_;
    int alphaPercent_ = 100;
};
