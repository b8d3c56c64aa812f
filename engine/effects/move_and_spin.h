#pragma once

#include "engine/effect.h"
#include "engine/effects/move_path.h"

// A straight move over a duration while the target turns by a number of
// degrees (a positive spin turns it by minus that angle).
class MoveAndSpin : public Effect {
public:
    MoveAndSpin(int x, int y, float spinDegrees, int delay, int duration);

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int x_;
    int y_;
    float spinDegrees_;
    int delay_;
    int duration_;
    MovePath path_;
    float startAngle_ = 0.0f;
    float rate_ = 100.0f;
};
