// Small helpers the holiday painters share.
#pragma once

#include <cmath>
#include <cstdint>

#include "world/world.h"

// The clock of the animations in single precision; a clock that is not finite
// reads as 0, so no NaN reaches the integer steps of an animation.
inline float holiday_time(const World* world) {
    const float t = (float)world->total_time;
    return std::isfinite(t) ? t : 0.0f;
}

// The clock in double precision, under the same rule.
inline double holiday_time_wide(const World* world) {
    const double t = world->total_time;
    return std::isfinite(t) ? t : 0.0;
}
