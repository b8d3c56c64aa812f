#pragma once

#include <string>

#include "engine/effect.h"
#include "engine/effects/move_path.h"

// A straight move at a constant speed; the sound plays on arrival.
class MoveTo : public Effect {
public:
    MoveTo(int x, int y, int delay, int speed, std::string sound = {});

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
    std::string sound_;
    MovePath path_;
    float rate_ = 100.0f;
};
