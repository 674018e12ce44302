// Sines of a wave by its integer step (a column plus or minus a row count):
// neighbouring columns meet the same steps a few rows apart, so each sine is
// taken once a frame. Direct-mapped; a clash only recomputes. The caller
// clears the cache whenever the wave's frequency or phase changes.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int WAVE_SLOTS = 1024;
struct WaveCache {
    int64_t step[WAVE_SLOTS];
    float value[WAVE_SLOTS];
};

inline void clear_waves(WaveCache* cache) {
    for (int i = 0; i < WAVE_SLOTS; ++i) cache->step[i] = INT64_MIN;  // no step is this low
}

// The wave's value at an integer step: what every table of a wave is filled with.
inline float wave_sine(int64_t step, float frequency, float phase) { return sinf((float)step * frequency + phase); }

// sinf(step * frequency + phase), exactly as computed without the cache.
inline float wave_at(WaveCache* cache, int64_t step, float frequency, float phase) {
    const int slot = (int)((uint64_t)step & (uint64_t)(WAVE_SLOTS - 1));
    if (cache->step[slot] != step) {
        cache->step[slot] = step;
        cache->value[slot] = wave_sine(step, frequency, phase);
    }
    return cache->value[slot];
}
