// Easing of a value toward a target, shared by the hero's activity steps.
#pragma once

#include <cmath>

// v moves toward target by min(rate x dt, 1) of the gap, in single precision.
inline void ease_toward(float* value, float target, float rate, float dt) {
    *value += (target - *value) * fminf(rate * dt, 1.0f);
}
