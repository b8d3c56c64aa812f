#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "board/tile_base.h"
#include "engine/sprite_record.h"

class SpriteGroup;

// A tile drawn as four layers, each showing the whole tile in one of the four
// quarter-turn orientations with upright images; the layers are cross-faded
// while the tile turns, so a turning tile always shows correctly lit sides.
// The side values never move: only the angle changes, and GetSides reports
// them in the order the angle gives.
class Tile : public TileBase {
public:
    static constexpr int kBlack = 1000;

    // Sides in the order north, east, south, west; bomb kind 0 none, 1
    // horizontal, 2 vertical, 3 surround, 4 large surround. The last value is
    // not used. Without a renderer the tile stays empty.
    Tile(int north, int east, int south, int west, int bombKind, bool withGem, int unused = 0);
    ~Tile() override;

    void SetPosition(int x, int y) override;
    Point GetPosition() const override;
    void MoveBy(int dx, int dy) override;
    Point GetBottomCentre() const override;
    Point GetCentre() const override;
    void SetAngle(float degrees) override;
    float GetAngle() const override;
    Size GetSize() const override;
    void Resize(int width, int height) override;
    void FadeTo(int percent) override;
    void SetScale(float scaleX, float scaleY) override;
    ScaleXY GetScale() const override;
    void GetSides(std::vector<int>& sides) const override;
    void ClearSide(int viewSide) override;
    bool IsBlank() const override;
    void DarkenBase() override;
    void ResetBaseTint() override;
    int GetBombKind() const override { return bombKind_; }
    void ClearBomb() override { bombKind_ = 0; }
    bool HasGem() const override { return gem_ != nullptr; }
    std::unique_ptr<Gem> TakeGem() override;
    bool IsBlack() const override { return sides_[0] == kBlack; }
    void Update() override;
    bool QueueEffect(std::unique_ptr<Effect> effect, bool withBombAndGem) override;
    std::unique_ptr<Effect> FinishEffects() override;
    std::unique_ptr<Effect> CancelEffects() override;
    bool IsAnimating() const override;
    void StartPulse() override { pulse_ = true; }
    void StopPulse() override { pulse_ = false; }
    void BringToFront() override;

    // What tests look at.
    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    const SpriteGroup* GetLayer(int k) const;
    const SpriteGroup* GetBombGroup() const { return bombGroup_.get(); }
    const Gem* GetGem() const { return gem_.get(); }
    int GetQueuedEffectCount() const { return static_cast<int>(queue_.size()); }
    // The image of one stored side as drawn in one of the four orientations:
    // which = 0 north, 1 east, 2 south, 3 west image; 0 for a blank side.
    SpriteHandle GetSideImage(int which, int side) const;
    SpriteHandle GetBaseImage(int k) const { return baseImages_[k]; }

private:
    struct QueuedEffect {
        std::unique_ptr<Effect> effect;
        bool withBombAndGem;
    };

    // The quarter (0..3) that the whole part of layer 0's angle falls in.
    int ViewQuarter() const;
    void StartOnLayers(std::unique_ptr<Effect> effect, bool withBombAndGem);
    void CrossFadeLayers(float angle);
    void PulseBomb();
    std::vector<SpriteHandle> AllImages() const;

    std::array<int, 4> sides_{};  // stored sides, north, east, south, west
    std::array<SpriteHandle, 4> baseImages_{};
    // [which image][stored side]: which = 0 north, 1 east, 2 south, 3 west.
    std::array<std::array<SpriteHandle, 4>, 4> sideImages_{};
    int bombKind_ = 0;
    SpriteHandle bombImage_ = 0;
    int lastWholeAngle_ = 0;
    unsigned tickCounter_ = 0;
    bool pulse_ = false;
    std::deque<QueuedEffect> queue_;
    std::vector<std::unique_ptr<SpriteGroup>> layers_;
    std::unique_ptr<SpriteGroup> bombGroup_;
    std::unique_ptr<Gem> gem_;
};
