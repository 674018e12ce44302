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

TEST(TimePhase, the_shifted_clock_and_the_cycle_count_keep_the_single_precision_forms_below_the_limit) {
    // rate x (t + shift) and t + shift are exactly the float expressions the
    // painters always wrote, and no whole periods are counted apart.
    for (double t : {0.0, 2.5, 999.125, 86400.0 + 1.0 / 30.0, 131071.99})
        for (float shift : {-2.49f, 0.0f, 17.3f}) {
            EXPECT_EQ(time_phase_shifted(t, shift, 0.31f, TWO_PI), 0.31f * ((float)t + shift)) << t << " + " << shift;
            const TimeCycles cycles = time_cycles(t, shift, 2.7f);
            EXPECT_EQ(cycles.into, (float)t + shift);
            EXPECT_EQ(cycles.periods, 0);
        }
}

TEST(TimePhase, past_the_limit_the_shifted_clock_and_the_cycles_are_taken_in_double) {
    struct Case {
        double t;
        float shift;
        double period;
    } cases[] = {{131072.0, -1.66f, 2.7f}, {30 * 86400.0 + 0.37, 12.5f, 3.07f}, {365 * 86400.0 + 0.9, 39.0f, 2.5},
                 {3650 * 86400.0, 0.0f, 3.6f}};
    for (const Case& c : cases) {
        const double clock = c.t + (double)c.shift;
        const float phase = time_phase_shifted(c.t, c.shift, 0.31f, TWO_PI);
        EXPECT_GE(phase, 0.0f);
        EXPECT_LT(phase, (float)TWO_PI);
        EXPECT_NEAR(phase, std::fmod((double)0.31f * clock, TWO_PI), 1e-5) << c.t;
        const TimeCycles cycles = time_cycles(c.t, c.shift, c.period);
        EXPECT_GE(cycles.into, 0.0f);
        EXPECT_LE(cycles.into, (float)c.period);
        EXPECT_EQ(cycles.periods, (int64_t)std::floor(clock / c.period)) << c.t;
        EXPECT_NEAR((double)cycles.into + (double)cycles.periods * c.period, clock, 1e-5) << c.t;
    }
}

TEST(TimePhase, a_cycle_clock_runs_on_across_the_end_of_each_period_after_a_year) {
    // Frame by frame over three periods a year out, the whole clock (the
    // count of periods and the time into the current one) moves by a frame.
    const double start = 365 * 86400.0;
    const float period = 2.7f;
    TimeCycles last = time_cycles(start, -0.83f, period);
    int wraps = 0;
    for (int frame = 1; frame <= 243; ++frame) {
        const TimeCycles now = time_cycles(start + frame / 30.0, -0.83f, period);
        const double moved = (double)(now.periods - last.periods) * period + ((double)now.into - (double)last.into);
        EXPECT_NEAR(moved, 1.0 / 30.0, 1e-5) << frame;
        wraps += now.periods != last.periods;
        last = now;
    }
    EXPECT_EQ(wraps, 3);
}

TEST(TimePhase, a_phase_stays_in_its_period_whatever_the_product) {
    // Products beyond every exact whole number of a double, negative rates, and
    // a product that overflowed: always a number in [0, period), never a NaN.
    const double limit = SINGLE_PRECISION_TIME_LIMIT;
    struct Case {
        double t;
        float rate;
        double period;
    } cases[] = {{limit, -0.35f, TWO_PI}, {1.0e12, 70.0f, 2.0}, {4.0e15, 3.0f, 17.0}, {1.0e20, 1.3f, TWO_PI},
                 {1.0e300, 9.0f, 40.0},   {1.7e308, 18.0f, 3.0}, {INFINITY, 2.0f, TWO_PI},
                 {-1.0e30, 6.0f, TWO_PI}, {-INFINITY, 2.0f, 2.0}};
    for (const Case& c : cases) {
        const float phase = time_phase(c.t, c.rate, c.period);
        EXPECT_GE(phase, 0.0f) << c.t;
        EXPECT_LE(phase, (float)c.period) << c.t;
        const int64_t whole = truncate_wide(time_phase(c.t, c.rate, c.period));
        EXPECT_GE(whole, 0);
        EXPECT_LE(whole, (int64_t)c.period);
    }
    // The remainder agrees with the library's to within the rounding of a
    // product that large, which a year of running keeps under 1e-6.
    for (double x : {0.1, 6.283185307179586, 12345.678, -12345.678, 3.0e9 + 0.25, 4.0e15 + 1.0}) {
        const double exact = std::fmod(std::fmod(x, TWO_PI) + TWO_PI, TWO_PI);
        EXPECT_NEAR(reduce_to_period(x, TWO_PI), exact, 1e-6 + std::fabs(x) * 0x1p-52) << x;
    }
    EXPECT_EQ(reduce_to_period(NAN, 2.0), 0.0);
}
