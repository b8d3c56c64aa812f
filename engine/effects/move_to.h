#pragma once

#include "engine/effects/move_effect.h"

// A straight move at a constant speed; the sound plays on arrival.
class MoveTo : public MoveEffect {
public:
    MoveTo(int x, int y, int delay, int speed, std::string sound = {});
    std::unique_ptr<Effect> Clone() const override;

protected:
    void PlaySounds(int frame) override;
    void Apply(Animatable& target, int frame) override;
};
