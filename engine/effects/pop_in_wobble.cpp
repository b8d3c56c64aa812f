#include "engine/effects/pop_in_wobble.h"

#include <algorithm>
#include <cmath>

#include "engine/safe_math.h"

namespace {

// A triangle wave between -45 and 45 degrees that divides its swing further
// with every completed period.
int WobbleAngle(int frameCounter, int wobblePeriod) {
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

}  // namespace

PopInWobble::PopInWobble(int duration, int wobblePeriod, int delay, std::string sound)
    : TimedEffect(delay, duration, std::move(sound)), wobblePeriod_(wobblePeriod) {}

void PopInWobble::ReadStart(Animatable& target) {
    startPosition_ = target.GetPosition();
}

void PopInWobble::Apply(Animatable& target, int frame) {
    const unsigned d = SafeDivisor(GetDuration());
    const unsigned opacity = std::min(static_cast<unsigned>(frame) * 300u / d, 100u);
    target.SetAlpha(static_cast<int>(opacity));
    // An absolute scale about the top-left, not relative to the start scale.
    const float k = std::min(static_cast<float>(static_cast<double>(frame) / d + 0.5), 1.0f);
    target.SetScale(k, k);
    target.SetAngle(static_cast<float>(WobbleAngle(frame, wobblePeriod_)));
}

void PopInWobble::ApplyFinal(Animatable& target) {
    target.SetPosition(startPosition_.x, startPosition_.y);
    target.SetScale(1.0f, 1.0f);
    target.SetAngle(0.0f);
}

std::unique_ptr<Effect> PopInWobble::Clone() const {
    return std::make_unique<PopInWobble>(GetDuration(), wobblePeriod_, GetDelay(), GetSound());
}
