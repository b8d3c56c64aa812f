/*
 * Carries an effect through its life: Start sets up the delay and captures start values, Update
 * applies the state for frameCounter_, and Finish jumps to the final state.
 */
#include "engine/timed_effect.h"

TimedEffect::TimedEffect(int delay, int duration, std::string sound)
    : duration_(duration), delay_(delay), sound_(std::move(sound)) {}

void TimedEffect::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        ReadStart(*target);
    }
    Effect::Start(target);
}

void TimedEffect::Update() {
    if (frameCounter_ < 0) {
        return;
    }
    PlaySounds(frameCounter_);
    if (target_ != nullptr) {
        Apply(*target_, frameCounter_);
    }
}

void TimedEffect::Finish() {
    if (target_ != nullptr) {
        ApplyFinal(*target_);
    }
}

void TimedEffect::PlaySounds(int frame) {
    // Counter 0 already applies a state but stays silent.
    if (frame == 1) {
        PlaySound(sound_);
    }
}
