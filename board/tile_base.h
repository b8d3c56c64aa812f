#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

class Effect;
class Gem;

// The square piece of all three games as the board, the tile stack, the tray,
// the monster groups and the screens hold it. Side values are colour values:
// 0 blank, 1..7 a play colour, 1000 black. Positions are integer pixels,
// angles degrees, opacity a percent.
class TileBase {
public:
    TileBase() = default;
    TileBase(const TileBase&) = delete;
    TileBase& operator=(const TileBase&) = delete;
    virtual ~TileBase() = default;

    virtual void SetPosition(int x, int y) = 0;
    virtual Point GetPosition() const = 0;
    virtual void MoveBy(int dx, int dy) = 0;
    virtual Point GetBottomCentre() const = 0;
    virtual Point GetCentre() const = 0;
    virtual void SetAngle(float degrees) = 0;
    virtual float GetAngle() const = 0;
    virtual Size GetSize() const = 0;
    virtual void Resize(int width, int height) = 0;
    // Only ever lowers the opacity of the tile's images.
    virtual void FadeTo(int percent) = 0;
    virtual void SetScale(float scaleX, float scaleY) = 0;
    virtual ScaleXY GetScale() const = 0;
    // The four side values in view order (north, east, south, west as the
    // tile is turned now); `sides` is left untouched by a tile without layers.
    virtual void GetSides(std::vector<int>& sides) const = 0;
    // Blanks one side given in view order.
    virtual void ClearSide(int viewSide) = 0;
    virtual bool IsBlank() const = 0;
    virtual void DarkenBase() = 0;
    virtual void ResetBaseTint() = 0;
    virtual int GetBombKind() const = 0;
    virtual void ClearBomb() = 0;
    virtual bool HasGem() const = 0;
    // Hands the gem over (its sprites brought to the front); null without one.
    virtual std::unique_ptr<Gem> TakeGem() = 0;
    virtual bool IsBlack() const = 0;
    // Once per tick.
    virtual void Update() = 0;
    // Takes the effect; runs it now or after the effects queued before it.
    // With withBombAndGem the bomb and the gem follow it (moves and fades);
    // quarter turns leave them upright. False when there was no effect to run.
    virtual bool QueueEffect(std::unique_ptr<Effect> effect, bool withBombAndGem) = 0;
    // Stops every effect (final states applied) and hands back the layers'
    // main effect for the caller to delete.
    virtual std::unique_ptr<Effect> FinishEffects() = 0;
    // The same without final states.
    virtual std::unique_ptr<Effect> CancelEffects() = 0;
    virtual bool IsAnimating() const = 0;
    virtual void StartPulse() = 0;
    virtual void StopPulse() = 0;
    virtual void BringToFront() = 0;

    int GetMonsterId() const { return monsterId_; }
    void SetMonsterId(int id) { monsterId_ = id; }
    bool IsMovable() const { return movable_; }
    bool IsPlacedByPlayer() const { return placedByPlayer_; }
    // The tile never falls again; placedByPlayer marks the Monsters tiles the
    // player put down (they show their sides without the base image).
    void Anchor(bool placedByPlayer) {
        movable_ = false;
        placedByPlayer_ = placedByPlayer;
    }

private:
    int monsterId_ = 0;
    bool movable_ = true;
    bool placedByPlayer_ = false;
};
