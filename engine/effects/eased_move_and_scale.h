#pragma once

#include "engine/effects/move_effect.h"

// An eased move while the scale changes linearly to a new one.
class EasedMoveAndScale : public MoveEffect {
public:
    EasedMoveAndScale(int x, int y, float scaleX, float scaleY, int delay, int speed);
    std::unique_ptr<Effect> Clone() const override;

protected:
    void ReadStart(Animatable& target) override;
    void Apply(Animatable& target, int frame) override;
    void ApplyFinal(Animatable& target) override;

private:
    float scaleX_;
    float scaleY_;
    ScaleXY startScale_;
};
