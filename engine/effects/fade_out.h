#pragma once

#include "engine/effect.h"

// Opacity falling linearly from 100 to 0; an object that is already fainter
// stays so until the line catches up.
class FadeOut : public Effect {
public:
    FadeOut(int delay, int duration);

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    int delay_;
    int duration_;
};
