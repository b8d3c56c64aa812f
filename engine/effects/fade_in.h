#pragma once

#include <string>

#include "engine/effect.h"

// Opacity running linearly from a start to a target opacity, never beyond the
// target.
class FadeIn : public Effect {
public:
    FadeIn(int delay, int duration, int targetOpacity, int startOpacity, std::string sound = {});

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int delay_;
    int duration_;
    int targetOpacity_;
    int startOpacity_;
    std::string sound_;
};
