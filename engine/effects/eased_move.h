#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/effects/move_path.h"

// A move that starts slowly, speeds up and slows down again. Its arrival
// sound plays two ticks before the end of the ease, which is when it is heard
// on time.
class EasedMove : public Effect {
public:
    EasedMove(int x, int y, int delay, int speed, std::string startSound = {}, std::string arrivalSound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int x_;
    int y_;
    int delay_;
    int speed_;
    std::string startSound_;
    std::string arrivalSound_;
    MovePath path_;
    float easedTicks_ = 1.0f;
};
