#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// A whole number past 32 bits stops at the nearer end instead of wrapping;
// a double is truncated toward zero first, and a NaN takes the low end.
TEST(SaturatingNarrowing, stops_at_the_ends_of_the_int32_range) {
    const struct {
        int64_t v;
        int32_t narrowed;
    } whole[] = {{0, 0},
                 {-7, -7},
                 {INT32_MAX, INT32_MAX},
                 {INT64_C(2147483648), INT32_MAX},
                 {INT32_MIN, INT32_MIN},
                 {INT64_C(-2147483649), INT32_MIN},
                 {INT64_MAX, INT32_MAX},
                 {INT64_MIN, INT32_MIN}};
    for (const auto& c : whole) EXPECT_EQ(saturate_to_int32(c.v), c.narrowed) << c.v;

    const struct {
        double v;
        int32_t narrowed;
    } fractional[] = {{2.75, 2},
                      {-2.75, -2},
                      {2147483647.9, INT32_MAX},
                      {2147483648.0, INT32_MAX},
                      {-2147483648.0, INT32_MIN},
                      {-2147483648.5, INT32_MIN},
                      {1e300, INT32_MAX},
                      {-1e300, INT32_MIN},
                      {std::numeric_limits<double>::infinity(), INT32_MAX},
                      {std::numeric_limits<double>::quiet_NaN(), INT32_MIN}};
    for (const auto& c : fractional) EXPECT_EQ(saturate_to_int32(c.v), c.narrowed) << c.v;
}

}  // namespace
