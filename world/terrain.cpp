#include "world/terrain.h"

#include <cmath>

#include "world/random.h"

static const float LAKE_SHORE_FADE = 40.0f;  // px over which the noise height fades into the lake
static const float LAKE_BED_SLOPE = 78.0f;   // px over which the bed slopes down from a shore
static const float PIER_FLATTEN = 34.0f;     // px of ground flattened beside a lake with piers
static const float SPAN_RAMP = 48.0f;        // px of smoothstep ramp at each end of a road or hills span

static float smoothstep_unit(float x) { return x * x * (3.0f - 2.0f * x); }

int sample_lake_depth(const World* world, int world_x) {
    if (!world->lake_active) return 0;
    const float x = (float)world_x;
    const float start = (float)world->lake_start_x;
    const float end = (float)world->lake_end_x;
    if (!(start < x && x < end)) return 0;
    const float g = fminf(1.0f, fminf(x - start, end - x) / LAKE_BED_SLOPE);
    const float edge = smoothstep_unit(g);
    const float coarse = value_noise(world->lake_seed * HASH_KEY_MULTIPLIER, x, 83.0f);
    const float fine = value_noise((world->lake_seed + 3u) * HASH_KEY_MULTIPLIER, x, 9.0f);
    const int depth = (int)(edge * ((0.3f * coarse + 0.7f) * world->lake_depth + 4.0f * (fine - 0.5f)));
    return depth > 0 ? depth : 0;
}

int sample_terrain_height(const World* world, int world_x) {
    const float x = (float)world_x;

    // Gentle noise hills of at most 12 px.
    const float n = 0.65f * value_noise(hash_key(world->seed, 0x6E0D), x, 210.0f) +
                    0.35f * value_noise(hash_key(world->seed, 0x77), x, 71.0f) - 0.32f;
    int h = (int)(26.0f * n);
    if (h < 0) h = 0;
    if (h > 12) h = 12;

    if (world->lake_active) {
        const float start = (float)world->lake_start_x;
        const float end = (float)world->lake_end_x;
        if (world->pier_length > 0) {
            // Ground beside a lake with piers is flattened toward the pier level.
            float d = 0.0f;
            if (x < start) d = start - x;
            else if (x > end) d = x - end;
            h = (int)((float)h * fminf(1.0f, d / PIER_FLATTEN));
        }
        if (start < x && x < end) {
            const float e = fminf(x - start, end - x) / LAKE_SHORE_FADE;
            if (e > 1.0f) h = -sample_lake_depth(world, world_x);
            else if (e > 0.0f) h = (int)((1.0f - e) * (float)h) - sample_lake_depth(world, world_x);
        }
    }

    if (world->road_active) {
        const float start = (float)world->road_start_x;
        const float end = (float)world->road_end_x;
        if (start < x && x < end) {
            const float f = fminf(x - start, end - x) / SPAN_RAMP;
            const float s = f >= 1.0f ? 1.0f : smoothstep_unit(f);
            if (s > 0.0f) h = (int)floorf((float)world->road_level * s + (1.0f - s) * (float)h + 0.5f);
        }
    }

    if (world->hills_active) {
        const float start = (float)world->hills_start_x;
        const float end = (float)world->hills_end_x;
        if (start < x && x < end) {
            const float f = fminf(x - start, end - x) / SPAN_RAMP;
            const float s = f >= 1.0f ? 1.0f : smoothstep_unit(f);
            // A span always gets a positive wavelength; a zero one would divide into NaN.
            if (s > 0.0f && world->hills_wavelength > 0.0f) {
                const float wave =
                    world->hills_amplitude * 0.5f *
                        (sinf(6.28318f * x / world->hills_wavelength + world->hills_phase) + 1.0f) +
                    2.0f;
                const float bumps = 3.0f * value_noise(hash_key(world->hills_seed, 0x51), x, 43.0f);
                h = (int)floorf((wave + bumps) * s + (1.0f - s) * (float)h + 0.5f);
            }
        }
    }
    return h;
}
