// Values held within a range, shared by the world and every painter: a
// fraction held to 0..1, and a whole number narrowed to 32 bits.
#pragma once

#include <cstdint>

// v held to 0..1. A NaN fails both tests and comes back as it is, so a
// caller that must hand an int on takes clamp_unit_nan_to_zero instead.
inline float clamp_unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// v held to 0..1, and a NaN counts as 0: the result is always a number in
// 0..1, fit to become an int. Only -0 differs from clamp_unit otherwise (it
// gives +0).
inline float clamp_unit_nan_to_zero(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A 64-bit whole number (a column, a width) narrowed to 32 bits, saturating
// at the ends.
inline int32_t saturate_to_int32(int64_t v) {
    if (v < INT32_MIN) return INT32_MIN;
    if (v > INT32_MAX) return INT32_MAX;
    return (int32_t)v;
}

// trunc(v) narrowed to 32 bits, saturating at the ends; a NaN gives
// INT32_MIN. Tested before the conversion, which past the range would be
// undefined.
inline int32_t saturate_to_int32(double v) {
    if (!(v >= -2147483648.0)) return INT32_MIN;
    if (v > 2147483647.0) return INT32_MAX;
    return (int32_t)(int64_t)v;
}
