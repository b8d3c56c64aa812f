#pragma once

#include "engine/effect.h"
#include "engine/effects/move_path.h"
#include "engine/geometry.h"

// An eased move while the scale changes linearly to a new one.
class EasedMoveAndScale : public Effect {
public:
    EasedMoveAndScale(int x, int y, float scaleX, float scaleY, int delay, int speed);

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int x_;
    int y_;
    float scaleX_;
    float scaleY_;
    int delay_;
    int speed_;
    MovePath path_;
    ScaleXY startScale_;
    float rate_ = 100.0f;
    float easedTicks_ = 1.0f;
};
