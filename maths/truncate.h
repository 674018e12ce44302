// Whole numbers from floating-point terms of time and distance, made safe for
// any value: a clock or a position that has run for years converts through
// int64, and NaN or a value past the int64 range gives 0.
#pragma once

#include <cmath>
#include <cstdint>

// A time or distance term such as trunc(3 t) made an integer through int64.
inline int64_t truncate_wide(float v) {
    if (!(v > -9.0e18f && v < 9.0e18f)) return 0;
    return (int64_t)v;
}
inline int64_t truncate_wide(double v) {
    if (!(v > -9.0e18 && v < 9.0e18)) return 0;
    return (int64_t)v;
}

// floor(v) as an int through the safe 64-bit route: NaN gives 0. For the
// small offsets of a sway or a bob.
inline int floor_to_int(float v) { return (int)truncate_wide(floorf(v)); }
// trunc(v) as an int, likewise.
inline int trunc_to_int(float v) { return (int)truncate_wide(v); }
