#pragma once

#include "engine/animatable.h"
#include "engine/safe_math.h"

// Scaling keeps a sprite group's top-left where it is; the effects that scale
// about a centre move the target back afterwards with one of these.

// Puts the target's top-left so that a box of startSize scaled by k stays
// centred where the unscaled box stood at startPosition.
inline void KeepCentredAfterScaling(Animatable& target, Point startPosition, Size startSize, double k) {
    target.SetPosition(startPosition.x - SafeTrunc((k - 1.0) * startSize.width * 0.5),
                       startPosition.y - SafeTrunc((k - 1.0) * startSize.height * 0.5));
}

// Centres the target, at its current size, on a centre read at the start.
inline void RecentreOn(Animatable& target, Point centre) {
    const Size size = target.GetSize();
    target.SetPosition(centre.x - size.width / 2, centre.y - size.height / 2);
}
