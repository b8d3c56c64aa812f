#include "engine/effects/climb_and_fade.h"

#include <algorithm>

#include "engine/animatable.h"
#include "engine/profiler_sections.h"
#include "engine/profiler.h"
#include "engine/safe_math.h"

ClimbAndFade::ClimbAndFade(int risePerTick, int delay, int duration, std::string sound)
    : rise_(risePerTick), delay_(delay), duration_(duration), sound_(std::move(sound)) {}

void ClimbAndFade::Start(Animatable* target) {
    BeginDelay(delay_);
    Effect::Start(target);
}

void ClimbAndFade::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    // The sound comes first, even when there is nothing to move.
    if (n == 1) {
        PlaySound(sound_);
    }
    if (target_ == nullptr) {
        return;
    }
    ProfilerBegin(ToIndex(ProfilerSection::VanishEffects));
    const unsigned left = static_cast<unsigned>(std::max(duration_ - n, 0));
    const int c = static_cast<int>(std::min(left * 200u / SafeDivisor(duration_), 95u));
    if (c < target_->GetAlpha()) {
        target_->SetAlpha(c);
    }
    const Point position = target_->GetPosition();
    target_->SetPosition(position.x, position.y - rise_);
    ProfilerEnd(ToIndex(ProfilerSection::VanishEffects));
}

bool ClimbAndFade::IsFinished() const {
    return HasReached(duration_);
}

void ClimbAndFade::Finish() {
    if (target_ != nullptr) {
        target_->SetAlpha(0);
    }
}

std::unique_ptr<Effect> ClimbAndFade::Clone() const {
    return std::make_unique<ClimbAndFade>(rise_, delay_, duration_, sound_);
}
