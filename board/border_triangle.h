#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

class Effect;
class SpriteGroup;

// One coloured triangle of the ring of border cells, pointing into the board.
// It is drawn as four holders, one per orientation, each with a grey and a
// coloured image; the holders turn together and are cross-faded by angle, so a
// triangle pointing a new way shows that direction's own images upright.
class BorderTriangle {
public:
    // Colour 0..7 (0 blank); direction 0 north, 1 east, 2 south, 3 west: the
    // side of its cell that the triangle fills.
    BorderTriangle(int colour, int direction);
    ~BorderTriangle();
    BorderTriangle(const BorderTriangle&) = delete;
    BorderTriangle& operator=(const BorderTriangle&) = delete;

    int GetDirection() const { return direction_; }
    int GetColour() const { return colour_; }
    // The colour while the triangle is shown; 0 when hidden or without a renderer.
    int GetShownColour() const;
    void Show();
    void Hide();
    void SetPosition(int x, int y);
    Point GetPosition() const;
    // Recolours (and so shows) the triangle; nothing when the colour is unchanged.
    void SetColour(int colour);
    void SetEffect(std::unique_ptr<Effect> effect);
    std::unique_ptr<Effect> DetachEffect();
    bool IsEffectRunning() const;
    // One tick; the board calls it only while the triangle's effect runs.
    void Update();

    // What tests look at.
    int GetHolderCount() const { return static_cast<int>(holders_.size()); }
    const SpriteGroup* GetHolder(int i) const { return holders_[i].get(); }
    SpriteHandle GetGreySprite(int i) const { return greySprites_[i]; }
    SpriteHandle GetColouredSprite(int i) const { return colouredSprites_[i]; }

private:
    void Build();
    void DeleteSprites();

    int colour_ = 0;
    int direction_ = 0;
    std::vector<std::unique_ptr<SpriteGroup>> holders_;
    std::array<SpriteHandle, 4> greySprites_{};
    std::array<SpriteHandle, 4> colouredSprites_{};
    int lastAngle_ = 0;
};
