/*
 * Follows the base class's eased path up to easedTicks_, then applies the final state on the first
 * whole frame beyond it.
 */
#include "engine/effects/eased_move.h"

#include "engine/safe_math.h"

EasedMove::EasedMove(int x, int y, int delay, int speed, std::string startSound, std::string arrivalSound)
    : MoveEffect(x, y, delay, speed, std::move(startSound)), arrivalSound_(std::move(arrivalSound)) {}

bool EasedMove::IsFinished() const {
    return frameCounter_ >= 0 && frameCounter_ > easedTicks_;
}

void EasedMove::PlaySounds(int frame) {
    if (frame > easedTicks_) {
        return;
    }
    TimedEffect::PlaySounds(frame);
    // With easedTicks_ at 12.4 this is frame 10; frame 12 still eases and frame 13 ends the move.
    if (SafeTrunc(easedTicks_) == frame + 2) {
        PlaySound(arrivalSound_);
    }
}

void EasedMove::Apply(Animatable& target, int frame) {
    if (frame > easedTicks_) {
        ApplyFinal(target);
        return;
    }
    MoveToEasedPosition(target, frame);
}

std::unique_ptr<Effect> EasedMove::Clone() const {
    return std::make_unique<EasedMove>(x_, y_, GetDelay(), speed_, GetSound(), arrivalSound_);
}
