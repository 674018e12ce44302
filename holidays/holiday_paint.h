// Small helpers the holiday painters share.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/time_phase.h"
#include "world/world.h"

// The running time the animations follow, s; a clock that is not finite reads
// as 0, so no NaN reaches the integer steps of an animation.
inline double holiday_time(const World* world) {
    const double t = world->total_time;
    return std::isfinite(t) ? t : 0.0;
}
