#pragma once

#include <cstddef>

namespace platform {

// The last stage of the mix. Music and up to eight effects are summed in
// floating point, where a loud moment of the music under a few effects goes
// past full scale; played as it is, the sound card would clip it into
// clicks. Samples up to the knee pass unchanged; louder ones are bent
// smoothly towards the ceiling and never pass it.
inline constexpr float kLimiterKnee = 0.7f;
inline constexpr float kLimiterCeiling = 0.97f;

float LimitSample(float sample);
void LimitSamples(float* samples, std::size_t count);

}  // namespace platform
