#pragma once

#include <memory>

#include "engine/effect.h"
#include "engine/geometry.h"

// Opacity in percent, as groups and effects take it.
inline constexpr int kFullOpacity = 100;
inline constexpr int kNoOpacity = 0;

// Everything an Effect can move, turn, scale and fade, and the holder of the
// one effect attached to it. Positions and sizes are screen pixels, angles
// degrees, opacity a percent from 0 to 100.
class Animatable {
public:
    Animatable();
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;

    virtual void SetPosition(int x, int y) = 0;  // the top-left corner
    virtual Point GetPosition() const = 0;
    virtual void MoveBy(int dx, int dy) = 0;
    virtual Point GetBottomCentre() const = 0;
    virtual Point GetCentre() const = 0;
    virtual void SetCentre(int x, int y) = 0;
    virtual void SetAngle(float degrees) = 0;
    virtual float GetAngle() const = 0;
    virtual void SetScale(float scaleX, float scaleY) = 0;
    virtual ScaleXY GetScale() const = 0;
    virtual void RotateStep() = 0;  // 5 degrees
    virtual void SetRelativeAlpha(int percent) = 0;
    virtual int GetAlpha() const = 0;
    virtual void SetAlpha(int percent) = 0;
    virtual Size GetSize() const = 0;
    virtual ~Animatable();

    // Stops the attached effect (its final state is applied), deletes it, then
    // attaches and starts the new one.
    void SetEffect(std::unique_ptr<Effect> effect);
    // Stops the attached effect (final state applied) and hands it to the caller.
    std::unique_ptr<Effect> DetachEffect();
    // Cancels the attached effect (no final state) and hands it to the caller.
    std::unique_ptr<Effect> CancelEffect();
    void TickEffect();
    bool IsEffectRunning() const;
    bool HasNoEffect() const;
    // The attached effect, still owned by this object; null when none.
    Effect* GetEffect() const { return effect_.get(); }

    // A LinkOverlay attached to this object then leaves its link images alone.
    void SuppressLinkOverlay() { suppressLinkOverlay_ = true; }
    bool IsLinkOverlaySuppressed() const { return suppressLinkOverlay_; }

private:
    std::unique_ptr<Effect> effect_;
    bool suppressLinkOverlay_ = false;
};
