#pragma once

#include "engine/effects/move_effect.h"

// An eased move followed by ten ticks of a dying swing about the destination,
// along the line of the move (fx is always positive, so a move to the left
// first swings back to the right).
class MoveWithBounce : public MoveEffect {
public:
    MoveWithBounce(int x, int y, int delay, int speed, std::string startSound = {}, std::string arrivalSound = {});
    void Start(Animatable* target) override;
    // Keeps the last tick of the move phase even without a target.
    void Update() override;
    bool IsFinished() const override;
    std::unique_ptr<Effect> Clone() const override;

protected:
    void PlaySounds(int frame) override;
    void Apply(Animatable& target, int frame) override;

private:
    std::string arrivalSound_;
    int lastMoveTick_ = 0;
};
