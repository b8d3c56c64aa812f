/*
 * Arranges several renderer sprites as one object by writing directly to their records. Values
 * captured in AddLayer serve as bases: the setters combine a group value with each layer's base,
 * and the getters for position, angle and scale work back from the anchor layer's record.
 * UpdateBounds picks that anchor and measures the box, which Resize and the centre methods rely
 * on, so it runs after the layers, angle or scale change.
 */
#include "engine/sprite_group.h"

#include <algorithm>
#include <cstdint>

#include "engine/renderer.h"
#include "engine/safe_math.h"

namespace {

std::uint8_t AlphaByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A layer added while its scale was 0 (after a fold or a shrink) must not make
// the group's scale infinite or not a number.
float DivideByBaseScale(float scale, float base) {
    // With a base of 0 there is no ratio to recover, so the layer's own scale is returned.
    return base == 0.0f ? scale : scale / base;
}

}  // namespace

SpriteGroup::SpriteGroup() = default;

SpriteGroup::~SpriteGroup() = default;

void SpriteGroup::AddLayer(SpriteHandle handle) {
    if (g_Renderer == nullptr || handle == 0) {
        return;
    }
    const SpriteRecord& record = g_Renderer->GetSprite(handle);
    // The five vectors run in parallel: index i means the same layer in each, so they must grow
    // and shrink together.
    layers_.push_back(handle);
    // These are screen positions at the time of adding, and later only their differences count, so
    // layers belong in the group before it is moved.
    offsets_.push_back({record.x, record.y});
    baseScales_.push_back({record.scaleX, record.scaleY});
    baseAngles_.push_back(record.GetAngle());
    baseAlphas_.push_back(record.alpha);
    UpdateBounds();
}

void SpriteGroup::RemoveLayer(SpriteHandle handle) {
    const auto found = std::find(layers_.begin(), layers_.end(), handle);
    if (found != layers_.end()) {
        // The index is taken before the erase, which invalidates the iterator, and then picks the
        // matching entry in the other vectors.
        const auto i = found - layers_.begin();
        layers_.erase(found);
        offsets_.erase(offsets_.begin() + i);
        baseScales_.erase(baseScales_.begin() + i);
        baseAngles_.erase(baseAngles_.begin() + i);
        baseAlphas_.erase(baseAlphas_.begin() + i);
    }
    // The anchor is an index, so it has to be found again once layers have shifted down or the
    // anchor itself has gone.
    UpdateBounds();
}

bool SpriteGroup::Resize(int width, int height) {
    if (boxWidth_ == 0 || boxHeight_ == 0) {
        return false;
    }
    const ScaleXY scale = GetScale();
    // The box already includes the current scale, so the ratio multiplies that scale. An 80 pixel
    // image at 0.5 has a box of 40; a width of 20 gives 0.5 * 20 / 40 = 0.25.
    SetScale(scale.x * (static_cast<float>(width) / static_cast<float>(boxWidth_)),
             scale.y * (static_cast<float>(height) / static_cast<float>(boxHeight_)));
    return true;
}

void SpriteGroup::UpdateBounds() {
    if (g_Renderer == nullptr) {
        return;
    }
    anchor_ = 0;
    int minX = 10000;
    int minY = 10000;
    int maxX = -1000;
    int maxY = -1000;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const SpriteRecord& record = g_Renderer->GetSprite(layers_[i]);
        // Both conditions together, and a later layer wins a tie: the anchor
        // is the layer whose top-left is above and left of all earlier ones.
        if (record.x <= minX && record.y <= minY) {
            anchor_ = static_cast<int>(i);
            minX = record.x;
            minY = record.y;
        }
        const int right = record.x + SafeTrunc(static_cast<double>(record.imageWidth) * record.scaleX);
        const int bottom = record.y + SafeTrunc(static_cast<double>(record.imageHeight) * record.scaleY);
        // The far corner also moves only when both edges reach it: after a corner at 100, 100, a
        // layer ending at 150, 80 leaves it unchanged.
        if (right >= maxX && bottom >= maxY) {
            maxX = right;
            maxY = bottom;
        }
    }
    boxWidth_ = maxX - minX;
    boxHeight_ = maxY - minY;
    // Every layer turns about its own top-left plus half the box: layers that
    // share a top-left (the four faces of a tile) turn as one.
    for (const SpriteHandle layer : layers_) {
        SpriteRecord& record = g_Renderer->GetSprite(layer);
        record.centreX = boxWidth_ / 2;
        record.centreY = boxHeight_ / 2;
    }
}

void SpriteGroup::SetPosition(int x, int y) {
    if (g_Renderer == nullptr || layers_.empty()) {
        return;
    }
    // The anchor lands exactly on x, y and the others keep their distance from it. With offsets
    // 10, 10 and an anchor at 4, 6, moving to 100, 100 puts the first layer at 106, 104.
    const Point anchorOffset = offsets_[anchor_];
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        SpriteRecord& record = g_Renderer->GetSprite(layers_[i]);
        record.x = x + offsets_[i].x - anchorOffset.x;
        record.y = y + offsets_[i].y - anchorOffset.y;
    }
}

Point SpriteGroup::GetPosition() const {
    if (g_Renderer == nullptr || layers_.empty()) {
        return {0, 0};
    }
    const SpriteRecord& record = g_Renderer->GetSprite(layers_[anchor_]);
    return {record.x, record.y};
}

void SpriteGroup::MoveBy(int dx, int dy) {
    const Point position = GetPosition();
    SetPosition(position.x + dx, position.y + dy);
}

Point SpriteGroup::GetBottomCentre() const {
    const Point position = GetPosition();
    return {position.x + boxWidth_ / 2, position.y + boxHeight_};
}

Point SpriteGroup::GetCentre() const {
    const Point position = GetPosition();
    return {position.x + boxWidth_ / 2, position.y + boxHeight_ / 2};
}

void SpriteGroup::SetCentre(int x, int y) {
    SetPosition(x - boxWidth_ / 2, y - boxHeight_ / 2);
}

void SpriteGroup::SetAngle(float degrees) {
    if (g_Renderer == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Adding the base keeps a layer's own tilt: one added at 30 degrees stands at 120 when the
        // group is turned to 90.
        g_Renderer->GetSprite(layers_[i]).SetAngle(degrees + baseAngles_[i]);
    }
    UpdateBounds();
}

float SpriteGroup::GetAngle() const {
    if (g_Renderer == nullptr || layers_.empty()) {
        return 0.0f;
    }
    return g_Renderer->GetSprite(layers_[anchor_]).GetAngle() - baseAngles_[anchor_];
}

void SpriteGroup::SetScale(float scaleX, float scaleY) {
    if (g_Renderer == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        SpriteRecord& record = g_Renderer->GetSprite(layers_[i]);
        // Only the drawn size changes; the layers' top-left corners stay where they are.
        record.scaleX = scaleX * baseScales_[i].x;
        record.scaleY = scaleY * baseScales_[i].y;
    }
    UpdateBounds();
}

ScaleXY SpriteGroup::GetScale() const {
    if (g_Renderer == nullptr || layers_.empty()) {
        return {0.0f, 0.0f};
    }
    const SpriteRecord& record = g_Renderer->GetSprite(layers_[anchor_]);
    return {DivideByBaseScale(record.scaleX, baseScales_[anchor_].x),
            DivideByBaseScale(record.scaleY, baseScales_[anchor_].y)};
}

void SpriteGroup::RotateStep() {
    // The angle is read back from the anchor's record, so steps continue from whatever SetAngle
    // last wrote. It is not wrapped at 360.
    SetAngle(GetAngle() + 5.0f);
}

void SpriteGroup::SetRelativeAlpha(int percent) {
    if (g_Renderer == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Scales each layer's original alpha, so a translucent layer stays fainter than the rest:
        // a base of 128 at 50 percent gives 64. Results outside 0 to 255 are clamped.
        g_Renderer->GetSprite(layers_[i]).alpha = AlphaByte(percent * baseAlphas_[i] / 100);
    }
    // Stored unclamped, as given; GetAlpha returns this percentage and not a layer's alpha byte.
    alphaPercent_ = percent;
}

int SpriteGroup::GetAlpha() const {
    return alphaPercent_;
}

void SpriteGroup::SetAlpha(int percent) {
    if (g_Renderer == nullptr) {
        return;
    }
    // Unlike SetRelativeAlpha, this ignores the base alphas and gives all layers one value, 127 at
    // 50 percent. The bases stay intact, so a later SetRelativeAlpha brings the differences back.
    const std::uint8_t alpha = AlphaByte(percent * 255 / 100);
    for (const SpriteHandle layer : layers_) {
        g_Renderer->GetSprite(layer).alpha = alpha;
    }
    alphaPercent_ = percent;
}

Size SpriteGroup::GetSize() const {
    return {boxWidth_, boxHeight_};
}
