/*
 * Advances a frame counter once per Tick while running, lets the subclass apply that frame, and
 * stops itself when the subclass reports the end.
 */
#include "engine/effect.h"

#include "engine/sound_manager.h"

void Effect::Start(Animatable* target) {
    target_ = target;
    Reset();
    running_ = 1;
}

void Effect::Reset() {
    running_ = 0;
    // A negative counter (a delay still to run) is left as it is.
    if (frameCounter_ > 0) {
        frameCounter_ = 0;
    }
}

void Effect::Stop() {
    // Runs again when an owner stops an effect that already ended in Tick, so Finish must bear
    // repeating.
    Finish();
    running_ = 0;
    Reset();
}

void Effect::Cancel() {
    running_ = 0;
    Reset();
}

void Effect::Tick() {
    if (running_ != 1) {
        return;
    }
    ++frameCounter_;
    Update();
    if (IsFinished()) {
        Stop();
    }
}

void Effect::BeginDelay(int delay) {
    if (delay != 0) {
        frameCounter_ = -delay;
    }
}

void Effect::PlaySound(const std::string& name) {
    if (g_SoundManager != nullptr && !name.empty()) {
        g_SoundManager->Play(name);
    }
}
