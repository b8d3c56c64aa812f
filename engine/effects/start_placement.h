#pragma once

#include "engine/animatable.h"
#include "engine/safe_math.h"

// Scaling keeps a sprite group's top-left where it is; the effects that scale
// about a centre move the target back afterwards with these.

// The target's top-left, scale and size as an effect read them at its start.
struct StartPlacement {
    Point position;
    ScaleXY scale;
    Size size;

    static StartPlacement Of(const Animatable& target) {
        return {target.GetPosition(), target.GetScale(), target.GetSize()};
    }

    // Puts the top-left so that the start box scaled by k stays centred where
    // the start box stood.
    void KeepCentred(Animatable& target, double k) const {
        target.SetPosition(position.x - SafeTrunc((k - 1.0) * size.width * 0.5),
                           position.y - SafeTrunc((k - 1.0) * size.height * 0.5));
    }

    // k times the start scale, about the start centre.
    void SwellBy(Animatable& target, double k) const {
        target.SetScale(static_cast<float>(k * scale.x), static_cast<float>(k * scale.y));
        KeepCentred(target, k);
    }

    void Restore(Animatable& target) const {
        target.SetScale(scale.x, scale.y);
        target.SetPosition(position.x, position.y);
    }
};

// Centres the target, at its current size, on a centre read at the start.
inline void RecentreOn(Animatable& target, Point centre) {
    const Size size = target.GetSize();
    target.SetPosition(centre.x - size.width / 2, centre.y - size.height / 2);
}
