// The smoothstep s(t) = t^2 (3 - 2t), shared by the world and every painter.
// Both forms take t squared first, in single precision: some callers' tests
// sit right on that rounding.
#pragma once

#include "maths/clamp.h"

// s(t) for a t the caller already holds in 0..1 (a lattice fraction, a ramp
// below its end); outside 0..1 the cubic runs on past 0 and 1.
inline float smoothstep_unclamped(float t) { return t * t * (3.0f - 2.0f * t); }

// s(t) of t clamped to 0..1: 0 below, 1 above. A NaN stays NaN.
inline float smoothstep_clamped(float t) { return smoothstep_unclamped(clamp_unit(t)); }
