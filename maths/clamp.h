// Values held within a range, shared by the world and every painter: a
// fraction held to 0..1, and a whole number narrowed to 32 bits.
#pragma once

// v held to 0..1. A NaN fails both tests and comes back as it is, so a
// caller that must hand an int on takes clamp_unit_nan_to_zero instead.
inline float clamp_unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// v held to 0..1, and a NaN counts as 0: the result is always a number in
// 0..1, fit to become an int. Only -0 differs from clamp_unit otherwise (it
// gives +0).
inline float clamp_unit_nan_to_zero(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }
