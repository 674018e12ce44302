// Phases and drifts that repeat: a value reduced to one period before it
// becomes single precision, so a term that grows with years of travel keeps
// its fraction.
#pragma once

#include <cmath>

// v mod period in [0, period), for a period > 0; a value so large that it
// overflowed, or that is not a number, gives 0. Below 2^52 the remainder is
// taken from the quotient's floor at a tenth of the cost of a library fmod:
// it is off by no more than the rounding v itself carries (a ten-millionth
// of a turn at a year of running), and the rounding of the quotient can put
// it a hair outside the range, which the last step folds back. It stays out
// of line, so a painter's loop around a phase holds only the test and the
// single-precision arithmetic of the first days.
[[gnu::noinline]] inline double reduce_to_period(double v, double period) {
    if (!(std::fabs(v) < 4503599627370496.0)) {
        if (!std::isfinite(v)) return 0.0;
        const double r = std::fmod(v, period);
        return r < 0.0 ? r + period : r;
    }
    const double r = v - period * std::floor(v / period);
    if (r < 0.0) return r + period;
    return r >= period ? r - period : r;
}
