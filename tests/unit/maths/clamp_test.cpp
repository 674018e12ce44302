#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maths/clamp.h"

namespace {

const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
const float INFINITE = std::numeric_limits<float>::infinity();

// Both fractions agree on every number but -0 and part ways on NaN: one
// passes it on, the other makes it 0 so that it can become an int.
TEST(UnitClamp, holds_a_fraction_to_zero_and_one) {
    struct Case {
        float v;
        float clamped;
        float nan_to_zero;
    } cases[] = {
        {-INFINITE, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.25f},
        {1.0f, 1.0f, 1.0f},      {2.0f, 1.0f, 1.0f},  {INFINITE, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clamp_unit(c.v), c.clamped) << c.v;
        EXPECT_EQ(clamp_unit_nan_to_zero(c.v), c.nan_to_zero) << c.v;
    }
    EXPECT_TRUE(std::isnan(clamp_unit(NOT_A_NUMBER)));
    EXPECT_EQ(clamp_unit_nan_to_zero(NOT_A_NUMBER), 0.0f);
    EXPECT_TRUE(std::signbit(clamp_unit(-0.0f)));
    EXPECT_FALSE(std::signbit(clamp_unit_nan_to_zero(-0.0f)));
}

}  // namespace
