#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/soft_limiter.h"

namespace {

using platform::kLimiterCeiling;
using platform::kLimiterKnee;
using platform::LimitSample;

TEST(SoftLimiter, QuietSamplesPassAndLoudOnesStayBelowFullScaleInOrder) {
    for (float quiet : {0.0f, 0.1f, -0.35f, 0.69f, -kLimiterKnee}) {
        EXPECT_EQ(LimitSample(quiet), quiet) << quiet;
    }
    // Past the knee every sample is bent below the ceiling, louder stays
    // louder, and the sign is kept.
    float previous = kLimiterKnee;
    for (float loud :
         {0.71f, 0.8f, 0.97f, 1.0f, 1.3f, 1.8f, 4.0f, 9.0f, 1e6f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(loud);
        const float limited = LimitSample(loud);
        EXPECT_LE(limited, kLimiterCeiling);
        EXPECT_LT(limited, 1.0f);
        EXPECT_GE(limited, previous);
        EXPECT_EQ(LimitSample(-loud), -limited);
        previous = limited;
    }
    // Just past the knee the curve goes on with slope 1: no kink to hear.
    EXPECT_NEAR(LimitSample(kLimiterKnee + 0.001f), kLimiterKnee + 0.001f, 1e-5f);
    // A sum 20 % over full scale is still told apart from one at it.
    EXPECT_GT(LimitSample(1.2f) - LimitSample(1.0f), 0.005f);
}

}  // namespace
