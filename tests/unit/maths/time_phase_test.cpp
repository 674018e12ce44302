#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "maths/time_phase.h"

TEST(TimePhase, the_first_day_and_a_half_keeps_the_single_precision_product) {
    // Below the limit a phase is exactly what rate * (float)t always gave,
    // so nothing drawn in the first day changes.
    for (double t : {0.0, 0.1, 7.25, 3599.9, 86400.0 + 1.0 / 3.0, 131071.96})
        for (float rate : {0.13f, 1.0f, 1.3f, 9.0f, 16.0f, 6.28318f})
            EXPECT_EQ(time_phase(t, rate, TWO_PI), rate * (float)t) << t << " x " << rate;
    EXPECT_EQ(time_steps(123.4, 9.0f), truncate_wide(9.0f * (float)123.4));
}

TEST(TimePhase, past_the_limit_a_phase_is_the_double_product_reduced_by_its_period) {
    struct Case {
        double t;
        float rate;
        double period;
    } cases[] = {{131072.0, 1.3f, TWO_PI}, {30 * 86400.0 + 0.37, 2.0f, 2.0}, {365 * 86400.0, 0.13f, TWO_PI},
                 {3650 * 86400.0 + 0.5, 11.0f, 14.0}};
    for (const Case& c : cases) {
        const float phase = time_phase(c.t, c.rate, c.period);
        EXPECT_GE(phase, 0.0f);
        EXPECT_LT(phase, (float)c.period);
        EXPECT_NEAR(phase, std::fmod((double)c.rate * c.t, c.period), 1e-5) << c.t;
    }
    EXPECT_EQ(time_steps(3650 * 86400.0 + 0.75, 4.0f), (int64_t)3650 * 86400 * 4 + 3);
}

TEST(TimePhase, animations_keep_thirty_looks_a_second_after_a_year_and_never_jump) {
    // A sine animation sampled at 30 frames a second, as the painters draw it.
    for (double start : {30 * 86400.0, 365 * 86400.0, 3650 * 86400.0}) {
        std::set<float> looks;
        float last = sinf(time_phase(start, 1.7f, TWO_PI));
        for (int frame = 1; frame <= 30; ++frame) {
            const float look = sinf(time_phase(start + frame / 30.0, 1.7f, TWO_PI));
            looks.insert(look);
            // One frame moves the phase by 1.7 / 30 rad: the sine changes by less.
            EXPECT_LE(std::fabs(look - last), 1.7f / 30.0f + 1e-4f) << start;
            last = look;
        }
        EXPECT_EQ(looks.size(), 30u) << start;
    }
    // Across the limit the phase moves on by what one frame moves it, no more.
    const double before = SINGLE_PRECISION_TIME_LIMIT - 1.0 / 30.0;
    const float a = sinf(time_phase(before, 1.3f, TWO_PI)), b = sinf(time_phase(before + 1.0 / 30.0, 1.3f, TWO_PI));
    EXPECT_LE(std::fabs(b - a), 1.3f / 30.0f + 0.02f);
}
