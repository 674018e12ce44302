// Animation phases from the world's running time, which grows without bound.
// For the first 2^17 s (about a day and a half) an animation takes the time
// in single precision, rate x (float)t, as it always has. Past that, single
// precision keeps too few bits of the second (a sixteenth of a second at day
// six, two seconds at half a year) and animations would stutter; there the
// product is taken in double and reduced modulo the animation's own period
// before it becomes single precision, so every animation stays smooth after
// any length of running. The animations' speeds share no common period, which
// is why each phase is reduced by its own. A clock as far before zero takes
// the double form too, so any clock that is a number gives phases that are.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/periodic.h"
#include "maths/truncate.h"

// Running time up to which animations take the time in single precision.
constexpr double SINGLE_PRECISION_TIME_LIMIT = 131072.0;

constexpr double TWO_PI = 6.283185307179586;

// rate x t for an animation that only depends on it modulo `period` (2 pi for
// a sine or a cosine, the length of a cycle of frames, the span a drift wraps
// over): below the limit exactly rate * (float)t, beyond it (rate x t) mod period.
inline float time_phase(double t, float rate, double period) {
    if (!(std::fabs(t) >= SINGLE_PRECISION_TIME_LIMIT)) return rate * (float)t;
    return (float)reduce_to_period((double)rate * t, period);
}

// The same for an animation that runs on a clock set `shift` seconds apart,
// rate x (t + shift): below the limit exactly rate * ((float)t + shift).
inline float time_phase_shifted(double t, float shift, float rate, double period) {
    if (!(std::fabs(t) >= SINGLE_PRECISION_TIME_LIMIT)) return rate * ((float)t + shift);
    return (float)reduce_to_period((double)rate * (t + (double)shift), period);
}

// A clock t + shift that restarts every `period` seconds, kept as the time
// into the current period and the number of whole periods before it, so that
// whatever grows with the count (a drift, the choice of a launch) can be worked
// out from the count in whole numbers. Below the limit the count is 0 and the
// time is (float)t + shift, exactly as single precision always gave it, not
// reduced at all; beyond it the time lies in [0, period).
struct TimeCycles {
    float into;
    int64_t periods;
};
inline TimeCycles time_cycles(double t, float shift, double period) {
    if (!(std::fabs(t) >= SINGLE_PRECISION_TIME_LIMIT)) return {(float)t + shift, 0};
    const double x = t + (double)shift;
    const double into = reduce_to_period(x, period);
    return {(float)into, truncate_wide(std::round((x - into) / period))};
}

// The whole number of steps trunc(rate x t) of a clock that ticks `rate`
// times a second, for a choice made anew at each tick: below the limit
// exactly truncate_wide(rate * (float)t), beyond it taken in double.
inline int64_t time_steps(double t, float rate) {
    if (!(std::fabs(t) >= SINGLE_PRECISION_TIME_LIMIT)) return truncate_wide(rate * (float)t);
    return truncate_wide((double)rate * t);
}
