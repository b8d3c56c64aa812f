#pragma once

#include <string>

#include "engine/animatable.h"
#include "engine/effect.h"

// The shape the game's effects share: an optional start delay, start values
// read from the target, one state per frame counter, a final state, the end
// condition "counter >= 0 and counter >= duration" and a sound on the first
// moving frame. Each effect supplies only its own formulas.
class TimedEffect : public Effect {
public:
    // Sets the counter to -delay, reads the start values from the target (when
    // there is one) and starts.
    void Start(Animatable* target) override;
    // Nothing while the delay runs; then the sounds (even without a target),
    // then the state for the counter.
    void Update() override;
    bool IsFinished() const override { return HasReached(duration_); }
    void Finish() override;

protected:
    TimedEffect(int delay, int duration, std::string sound = {});

    virtual void ReadStart(Animatable& /*target*/) {}
    // Plays the sound given to the constructor on counter 1.
    virtual void PlaySounds(int frame);
    virtual void Apply(Animatable& target, int frame) = 0;
    virtual void ApplyFinal(Animatable& target) = 0;

    int GetDelay() const { return delay_; }
    int GetDuration() const { return duration_; }
    const std::string& GetSound() const { return sound_; }

private:
    int duration_;
    int delay_;
    std::string sound_;
};
