#include "engine/animatable.h"

Animatable::Animatable() = default;

Animatable::~Animatable() = default;

void Animatable::SetEffect(std::unique_ptr<Effect> effect) {
    if (effect_) {
        // The replaced effect shows its final state before the new one reads
        // its start values, and is freed here rather than left to the caller:
        // a forgotten LinkOverlay would otherwise keep its images on screen.
        effect_->Stop();
        effect_.reset();
    }
    effect_ = std::move(effect);
    if (effect_) {
        effect_->Start(this);
    }
}

std::unique_ptr<Effect> Animatable::DetachEffect() {
    if (effect_) {
        effect_->Stop();
    }
    return std::move(effect_);
}

std::unique_ptr<Effect> Animatable::CancelEffect() {
    if (effect_) {
        effect_->Cancel();
    }
    return std::move(effect_);
}

void Animatable::TickEffect() {
    if (effect_) {
        effect_->Tick();
    }
}

bool Animatable::IsEffectRunning() const {
    return effect_ && effect_->IsRunning();
}

bool Animatable::HasNoEffect() const {
    return !effect_;
}
