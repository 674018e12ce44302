// The lake's water and caustics drawn pixel by pixel in the plainest way: the
// oracles the fast passes (which share work between rows and columns) are
// compared against.
#pragma once

#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "render/wave_cache.h"
#include "world/random.h"
#include "world/terrain.h"
#include "world/world.h"

// The water's rule for one pixel after another, every column in 64 bits.
inline void plain_lake_water(World* w) {
    const int64_t c0 = world_column_wide(w->camera_x);
    const int g = w->ground_row;
    const float h = (float)w->height;
    const double time = w->total_time;
    const uint32_t water = w->palette.water, light = w->palette.water_light;
    for (int x = 0; x < w->width; ++x) {
        const int64_t wx = c0 + x;
        const int bed = g - sample_terrain_height(w, wx);
        for (int y = g; y < bed; ++y) {
            const int d = y - g;
            float f = (float)(5 * (d / 5)) / (0.46f * h);
            f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
            uint32_t c;
            if (f < 0.3f) {
                c = mix_rgb(mix_rgb(light, water, 0.45f), water, f / 0.3f);
            } else {
                const uint32_t k = mix_rgb(scale_rgb(water, 0.38f), 0x07122E, 0.45f);
                c = mix_rgb(water, k, (f - 0.3f) / 0.7f);
            }
            const float p = wave_sine(wx + d / 3, 0.075f, time_phase(time, 0.35f, TWO_PI)) *
                            wave_sine(wx - d / 4, 0.031f, time_phase(time, 0.17f, TWO_PI));
            if (p > 0.25f) {
                const float s = (p - 0.25f) * 0.3f * (1.0f - (float)d / (0.4f * h));
                if (s > 0.0f) c = mix_rgb(c, 0xFFFFFF, s);
            }
            if (d <= 13 && (13 * (int64_t)d + 7 * wx + truncate_wide(time_phase(time, 3.0f, 17.0))) % 17 == 0)
                c = mix_rgb(c, 0xFFFFFF, 0.25f);
            plot_pixel(w, x, y, c);
        }
    }
}

// The caustics' rule: every row of the upper water, each lit square of the
// checkerboard blended by the product of its two ripples.
inline void plain_lake_caustics(World* w) {
    const int rows = w->lake_kind == LAKE_DEEP ? 92 : 34;
    const int g = w->ground_row;
    const double time = w->total_time;
    const int64_t c0 = world_column_wide(w->camera_x);
    for (int x = 0; x < w->width; ++x) {
        const int64_t wx = c0 + x;
        const int bed = g - sample_terrain_height(w, wx);
        if (bed <= g + 2) continue;
        const float q = (float)(wx / 61) + time_phase(time, 0.21f, TWO_PI);
        for (int r = 3; r < rows && g + r < bed; ++r) {
            const float s1 = wave_sine(r / 2 + wx, 0.115f, 1.5f * sinf(q));
            const float s2 = wave_sine(r / 3 + wx, 0.043f, time_phase(time, 0.13f, TWO_PI));
            const float p = s1 * s2;
            if (!(p > 0.38f)) continue;
            const int a = (int)((1.0f - (float)r / (float)rows) * (p - 0.38f) * 46.0f);
            if (a > 0 && ((x + r) & 1) == 0) blend_pixel(w, x, g + r, 0xFFF6C8, a);
        }
    }
}
