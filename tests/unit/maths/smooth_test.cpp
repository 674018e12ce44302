#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maths/smooth.h"

namespace {

// The clamping smoothstep flattens outside 0..1; the other runs the cubic on.
TEST(Smoothstep, clamps_only_in_the_clamping_form) {
    struct Case {
        float t;
        float clamped;
        float unclamped;
    } cases[] = {
        {-1.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {0.25f, 0.15625f, 0.15625f},
        {0.5f, 0.5f, 0.5f},  {1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, -4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(smoothstep_clamped(c.t), c.clamped) << c.t;
        EXPECT_EQ(smoothstep_unclamped(c.t), c.unclamped) << c.t;
    }
    EXPECT_TRUE(std::isnan(smoothstep_clamped(std::numeric_limits<float>::quiet_NaN())));
}

// Callers compare against thresholds that sit on the rounding of t squared
// taken first, so the order of the products is part of the rule.
TEST(Smoothstep, squares_t_before_the_cubic_term) {
    // Over a thousandth-spaced sweep t (t (3 - 2t)) differs in the last bit
    // at hundreds of points.
    for (int i = 0; i <= 1000; ++i) {
        const float t = (float)i / 1000.0f;
        const float squared_first = (t * t) * (3.0f - 2.0f * t);
        EXPECT_EQ(smoothstep_unclamped(t), squared_first) << t;
        EXPECT_EQ(smoothstep_clamped(t), squared_first) << t;
    }
}

}  // namespace
