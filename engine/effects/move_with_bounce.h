#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/effects/move_path.h"

// An eased move followed by ten ticks of a dying swing about the destination,
// along the line of the move (fx is always positive, so a move to the left
// first swings back to the right).
class MoveWithBounce : public Effect {
public:
    MoveWithBounce(int x, int y, int delay, int speed, std::string startSound = {}, std::string arrivalSound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    void Bounce(int n);

    int x_;
    int y_;
    int delay_;
    int speed_;
    std::string startSound_;
    std::string arrivalSound_;
    MovePath path_;
    float rate_ = 100.0f;
    float easedTicks_ = 1.0f;
    int lastMoveTick_ = 0;
};
