// Sines of a wave by its integer step (a column plus or minus a row count):
// neighbouring columns meet the same steps a few rows apart, so each sine is
// taken once and read from a table after that.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/periodic.h"
#include "maths/time_phase.h"
#include "world/random.h"

// The wave's value at an integer step: what every table of a wave is filled with.
// A step is a world column give or take a few rows; past the single-precision
// limit a float step would round, and whole stretches of water would share one
// sine, so there the step goes in double and is reduced to one turn first.
inline float wave_sine(int64_t step, float frequency, float phase) {
    if (is_single_precision_column(step)) return sinf((float)step * frequency + phase);
    return sinf((float)reduce_to_period((double)step * (double)frequency, TWO_PI) + phase);
}

// A wave's sines over a window of steps that only moves forward, as it does
// for columns walked left to right: each step's sine is taken when the window
// first reaches it and kept until the window has moved WAVE_WINDOW steps on.
constexpr int WAVE_WINDOW = 64;
struct WaveWindow {
    int64_t next;  // the first step not yet taken
    float frequency, phase;
    float value[WAVE_WINDOW];
};

inline void start_wave_window(WaveWindow* window, float frequency, float phase) {
    window->next = INT64_MIN;
    window->frequency = frequency;
    window->phase = phase;
}

// Makes the steps first..last readable. Between calls first never decreases,
// and last - first stays below WAVE_WINDOW; steps below first are dropped.
inline void reach_wave_window(WaveWindow* window, int64_t first, int64_t last) {
    if (window->next < first) window->next = first;
    for (; window->next <= last; ++window->next)
        window->value[(uint64_t)window->next & (uint64_t)(WAVE_WINDOW - 1)] =
            wave_sine(window->next, window->frequency, window->phase);
}

// The sine at a step the last reach made readable.
inline float wave_window_at(const WaveWindow* window, int64_t step) {
    return window->value[(uint64_t)step & (uint64_t)(WAVE_WINDOW - 1)];
}
