#include "engine/effects/pop_in_wobble.h"

#include <algorithm>
#include <cmath>

#include "engine/animatable.h"
#include "engine/safe_math.h"

PopInWobble::PopInWobble(int duration, int wobblePeriod, int delay, std::string sound)
    : duration_(duration), wobblePeriod_(wobblePeriod), delay_(delay), sound_(std::move(sound)) {}

void PopInWobble::Start(Animatable* target) {
    BeginDelay(delay_);
    if (target != nullptr) {
        startPosition_ = target->GetPosition();
    }
    Effect::Start(target);
}

int PopInWobble::WobbleAngle(int frameCounter, int wobblePeriod) {
    const unsigned period = SafeDivisor(wobblePeriod);
    // The wobble runs faster and faster: its phase grows exponentially.
    const int wobble = std::max(SafeTrunc((std::exp(0.2 * frameCounter) - 1.0) * 3.0), 0);
    const unsigned w = static_cast<unsigned>(wobble);
    const unsigned completed = w / period;
    const unsigned r = w % period;
    const double slope = 180.0 / period;
    double angle = 0.0;
    if (r < period / 4) {
        angle = r * slope;
    } else if (r < 3 * period / 4) {
        angle = 45.0 - (r - period / 4) * slope;
    } else {
        angle = (r - 3 * period / 4) * slope - 45.0;
    }
    return SafeTrunc(angle / (static_cast<double>(completed) + 1.0));
}

void PopInWobble::Update() {
    const int n = frameCounter_;
    if (n < 0) {
        return;
    }
    if (n == 1) {
        PlaySound(sound_);
    }
    if (target_ == nullptr) {
        return;
    }
    const unsigned d = SafeDivisor(duration_);
    const unsigned opacity = std::min(static_cast<unsigned>(n) * 300u / d, 100u);
    target_->SetAlpha(static_cast<int>(opacity));
    const float k = std::min(static_cast<float>(static_cast<double>(n) / d + 0.5), 1.0f);
    target_->SetScale(k, k);
    target_->SetAngle(static_cast<float>(WobbleAngle(n, wobblePeriod_)));
}

bool PopInWobble::IsFinished() const {
    return HasReached(duration_);
}

void PopInWobble::Finish() {
    if (target_ != nullptr) {
        target_->SetPosition(startPosition_.x, startPosition_.y);
        target_->SetScale(1.0f, 1.0f);
        target_->SetAngle(0.0f);
    }
}

std::unique_ptr<Effect> PopInWobble::Clone() const {
    return std::make_unique<PopInWobble>(duration_, wobblePeriod_, delay_, sound_);
}
