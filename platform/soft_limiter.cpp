#include "platform/soft_limiter.h"

#include <cmath>

namespace platform {

float LimitSample(float sample) {
    const float size = std::fabs(sample);
    if (!(size > kLimiterKnee)) {
        return sample;  // quiet samples, and NaN, pass as they are
    }
    // tanh keeps the curve's slope 1 at the knee and never lets it reach
    // the ceiling, however far past full scale the sum goes.
    const float room = kLimiterCeiling - kLimiterKnee;
    const float bent = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
    return std::copysign(std::fmin(bent, kLimiterCeiling), sample);
}

void LimitSamples(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = LimitSample(samples[i]);
    }
}

}  // namespace platform
