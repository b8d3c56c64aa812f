#pragma once

#include "engine/effects/move_effect.h"

// A move that starts slowly, speeds up and slows down again, ending on the
// tick after the ease (n > T). Its arrival sound plays when trunc(T) = n + 2,
// early enough to be heard as it arrives.
class EasedMove : public MoveEffect {
public:
    EasedMove(int x, int y, int delay, int speed, std::string startSound = {}, std::string arrivalSound = {});
    bool IsFinished() const override;
    std::unique_ptr<Effect> Clone() const override;

protected:
    void PlaySounds(int frame) override;
    void Apply(Animatable& target, int frame) override;

private:
    std::string arrivalSound_;
};
