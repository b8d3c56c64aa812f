#pragma once

#include <memory>
#include <string>

class Animatable;

// The delay of an effect that starts on the tick it is attached.
inline constexpr int kNoDelay = 0;

// A timed animation of one Animatable, counted in game ticks. It is attached
// with Animatable::SetEffect (which starts it), advanced by one Tick per game
// tick by whoever drives the target, and stopped (final state applied),
// cancelled (left where it is) or deleted by that owner.
//
// Timeline: without a delay the first Update sees the counter 1 on tick 1 and
// an effect of duration D shows its final state on tick D. With a delay d the
// counter starts at -d, tick d updates with the counter 0 and the first-frame
// sound plays on tick d + 1.
class Effect {
public:
    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect() = default;

    // Overrides set the counter to -delay and read their start values from the
    // target before calling this.
    virtual void Start(Animatable* target);
    virtual void Reset();
    virtual void Stop();
    virtual void Cancel();
    virtual void Tick();
    // Puts the target in the effect's final state.
    virtual void Finish() = 0;
    // Applies the state for the current frame counter.
    virtual void Update() = 0;
    virtual bool IsFinished() const = 0;
    // A new, unstarted effect of the same kind with the same construction values.
    virtual std::unique_ptr<Effect> Clone() const = 0;

    bool IsRunning() const { return running_ != 0; }
    int GetFrameCounter() const { return frameCounter_; }
    Animatable* GetTarget() const { return target_; }

protected:
    // Called first by every override of Start that has a delay.
    void BeginDelay(int delay);
    // The common end condition: counter >= 0 and counter >= duration, compared
    // as signed ints so that a pending delay never counts as the end.
    bool HasReached(int duration) const { return frameCounter_ >= 0 && frameCounter_ >= duration; }
    // Plays a named sound when a sound manager exists; an empty name is skipped.
    static void PlaySound(const std::string& name);

    Animatable* target_ = nullptr;
    int frameCounter_ = 0;
    int running_ = 0;
};
