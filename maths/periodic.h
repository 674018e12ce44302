// Phases and drifts that repeat: a value reduced to one period before it
// becomes single precision, so a term that grows with years of travel keeps
// its fraction.
#pragma once

#include <cmath>

// v reduced by a positive period into [0, period), give or take a rounding:
// v - floor(v / period) x period. Cheaper than fmod for the large quotients
// of years of travel, and as good for a phase or a drift that wraps.
inline double reduce_to_period(double v, double period) { return v - floor(v / period) * period; }
