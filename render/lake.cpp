// The lake: water that darkens with depth, piers with lamps at their water
// ends, and the surface drawn in front of everything under it.
#include "render/lake.h"

#include <cmath>
#include <cstdint>

#include "maths/clamp.h"
#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/primitives.h"
#include "render/wave_cache.h"
#include "world/random.h"
#include "world/terrain.h"

// The colour deep water tends toward.
static const uint32_t DEEP_TINT = 0x07122E;

// Colour of the water body in a 5-row band below the water line.
static uint32_t water_band_rgb(int32_t band, float h, uint32_t shallow, uint32_t water, uint32_t deep) {
    float f = (float)(5 * band) / (0.46f * h);
    f = clamp_unit(f);
    return f < 0.3f ? mix_rgb(shallow, water, f / 0.3f) : mix_rgb(water, deep, (f - 0.3f) / 0.7f);
}

// Columns and rows of water drawn together: their beds, and the sines the
// shimmer takes along the stretch, sit on the stack.
static const int WATER_CHUNK = 512;
static const int WATER_BAND = 240;
// One shimmer wave moves a step every 3 rows, the other every 4: a band of rows
// reaches at most WATER_BAND / 3 + 1 steps past the columns' own.
static const int WATER_WAVE_SPAN = WATER_CHUNK + WATER_BAND / 3 + 2;

// Narrows lo..hi (exclusive) past the columns at either end whose bed lies at
// or above row y; rows only go down, so those columns stay dry below too.
static void narrow_to_water(const int32_t* beds, int32_t y, int* lo, int* hi) {
    while (*lo < *hi && beds[*lo] <= y) ++*lo;
    while (*hi > *lo && beds[*hi - 1] <= y) --*hi;
}

void draw_lake_water(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const int32_t g = world->ground_row;
    const float h = (float)world->height;
    const double time = world->total_time;
    // A glint lights where 13 d + 7 x + glint_time is a multiple of 17.
    const int64_t glint_time = truncate_wide(time_phase(time, 3.0f, 17.0));
    const uint32_t water = world->palette.water;
    const uint32_t shallow = mix_rgb(world->palette.water_light, water, 0.45f);
    const uint32_t deep = mix_rgb(scale_rgb(water, 0.38f), DEEP_TINT, 0.45f);
    const int32_t first_visible = -world->view_offset_y;
    const int32_t buffer_end = world->height - world->view_offset_y;
    const float phase_a = time_phase(time, 0.35f, TWO_PI), phase_b = time_phase(time, 0.17f, TWO_PI);
    TerrainWalk walk = start_terrain_walk(world);
    // Band colours of the first rows, shared by every column; deeper bands are mixed as met.
    uint32_t band_colours[32];
    for (int32_t i = 0; i < 32; ++i) band_colours[i] = water_band_rgb(i, h, shallow, water, deep);

    int32_t beds[WATER_CHUNK];
    float waves_a[WATER_WAVE_SPAN], waves_b[WATER_WAVE_SPAN];
    for (int x0 = 0; x0 < world->width; x0 += WATER_CHUNK) {
        const int count = world->width - x0 < WATER_CHUNK ? world->width - x0 : WATER_CHUNK;
        int32_t deepest = INT32_MIN;
        const int64_t first_column = c0 + x0;
        for (int i = 0; i < count; ++i) {
            beds[i] = g - walk_terrain_height(&walk, first_column + i);
            if (beds[i] > deepest) deepest = beds[i];
        }
        const int32_t top = g > first_visible ? g : first_visible;
        const int32_t end = deepest < buffer_end ? deepest : buffer_end;
        int lo = 0, hi = count;  // the columns still under water at the row
        for (int32_t band_top = top, band_end = top; band_top < end; band_top = band_end) {
            band_end = (int64_t)end - band_top < WATER_BAND ? end : band_top + WATER_BAND;
            const int32_t d0 = band_top - g, d1 = band_end - 1 - g;  // never negative
            // The shimmer's two sines for every step the band's pixels meet:
            // the first at column + d / 3, the second at column - d / 4.
            const int64_t base_a = first_column + d0 / 3;
            const int64_t base_b = first_column - d1 / 4;
            const int span_a = count - 1 + d1 / 3 - d0 / 3 + 1;
            const int span_b = count - 1 + d1 / 4 - d0 / 4 + 1;
            // Deeper rows fade the shimmer more, so a band whose top row has none needs no sines.
            if (1.0f - (float)d0 / (0.4f * h) > 0.0f) {
                for (int k = 0; k < span_a; ++k) waves_a[k] = wave_sine(base_a + k, 0.075f, phase_a);
                for (int k = 0; k < span_b; ++k) waves_b[k] = wave_sine(base_b + k, 0.031f, phase_b);
            }
            int32_t band = -1;  // the colour changes only every 5 rows
            uint32_t body = 0;
            for (int32_t y = band_top; y < band_end; ++y) {
                narrow_to_water(beds, y, &lo, &hi);
                const int32_t d = y - g;
                if (d / 5 != band) {
                    band = d / 5;
                    body = band < 32 ? band_colours[band] : water_band_rgb(band, h, shallow, water, deep);
                }
                const float fade = 1.0f - (float)d / (0.4f * h);
                const float* wave_a = waves_a + (d / 3 - d0 / 3);
                const float* wave_b = waves_b + (d1 / 4 - d / 4);
                // Rows between first_visible and buffer_end lie inside the buffer.
                uint32_t* row =
                    world->pixels + (size_t)(y + world->view_offset_y) * (size_t)world->width + (size_t)x0;
                if (!(fade > 0.0f)) {
                    // The shimmer has faded out this deep: the water is its band colour.
                    for (int i = lo; i < hi; ++i)
                        if (y < beds[i]) row[i] = body;
                } else {
                    for (int i = lo; i < hi; ++i) {
                        if (y >= beds[i]) continue;
                        uint32_t c = body;
                        const float p = wave_a[i] * wave_b[i];
                        if (p > 0.25f) {
                            const float s = (p - 0.25f) * 0.3f * fade;
                            if (s > 0.0f) c = lighten(c, s);
                        }
                        row[i] = c;
                    }
                }
                // Glints sparkle on the shimmer in the top rows only.
                if (d > 13) continue;
                for (int i = lo; i < hi; ++i) {
                    if (y >= beds[i]) continue;
                    if ((13 * (int64_t)d + 7 * (first_column + i) + glint_time) % 17 == 0)
                        row[i] = lighten(row[i], 0.25f);
                }
            }
        }
    }
}

void draw_pier(World* world, double x0, double x1, int lamp_at_right_end, int64_t scroll_x, float darkness) {
    const int64_t a = world_column_wide(x0);
    const int64_t b = world_column_wide(x1);
    const int64_t left = a - scroll_x;
    const int64_t right = b - scroll_x;
    if (right < -6 || left > (int64_t)world->width + 6) return;
    const int32_t g = world->ground_row;

    if (a <= b) {
        // Pylons every 13 columns, down to the bed (at most 36 rows), each with a head at the water line.
        for (int64_t i = a + 3; i <= b; i += 13) {
            const int sx = (int)(i - scroll_x);
            const int32_t bed = g - sample_terrain_height(world, i);
            const int32_t bottom = bed < g + 36 ? bed : g + 36;
            for (int32_t y = g; y < bottom; ++y) {
                plot_pixel(world, sx, y, 0x6B4A2A);
                plot_pixel(world, sx + 1, y, 0x4F351E);
            }
            plot_pixel(world, sx, g, 0x9A7040);
        }
        // The deck: alternating planks with a nail every 8 columns.
        for (int64_t i = a; i <= b; ++i) {
            const int sx = (int)(i - scroll_x);
            if (sx < -1 || sx > world->width) continue;
            uint32_t top = (i & 4) ? 0xC89A5E : 0xB88A52;
            if ((i & 7) == 7) top = 0x7A5632;
            plot_pixel(world, sx, g - 3, top);
            plot_pixel(world, sx, g - 2, 0x8A6236);
            plot_pixel(world, sx, g - 1, 0x4F351E);
        }
    }

    // The lamp post at the pier's water end.
    const int xr = (int)right;
    const int xl = (int)left;
    const int box_x = lamp_at_right_end ? xr - 4 : xl + 3;
    fill_rect(world, box_x, g - 6, 3, 3, 0x4A4F5C);
    fill_rect(world, box_x, g - 6, 3, 1, 0x7A8090);
    const int p = lamp_at_right_end ? xr - 1 : xl + 1;
    fill_rect(world, p, g - 15, 1, 12, 0x3A3F4C);
    if (darkness > 0.25f) {
        const int glow = (int)(70.0f * darkness);
        for (int dy = -9; dy <= 9; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                const int r2 = dx * dx + dy * dy;
                if (r2 > 80 || ((dx + dy) & 1)) continue;
                blend_pixel(world, p + dx, g - 15 + dy, 0xFFD27A, (81 - r2) * glow / 81);
            }
        }
        fill_rect(world, p - 1, g - 17, 3, 2, 0xFFE9A8);
    } else {
        fill_rect(world, p - 1, g - 17, 3, 2, 0xC8CCD8);
    }
}

void draw_lake_piers(World* world) {
    if (!world->lake_active || world->pier_length <= 0) return;
    const float darkness = scene_darkness_at_altitude(world);
    const int64_t c0 = world_column_wide(world->camera_x);
    const double pier = (double)world->pier_length;
    draw_pier(world, world->lake_start_x - 12.0, world->lake_start_x + pier, 1, c0, darkness);
    draw_pier(world, world->lake_end_x - pier, world->lake_end_x + 12.0, 0, c0, darkness);
}

// One column of drifting ice floes on the water line.
static void draw_ice_at(World* world, int x, int64_t wx, int64_t drift, float winter, uint32_t key) {
    const int64_t v = wx + drift;
    const int64_t i = v >= 0 ? v / 34 : -((-v + 33) / 34);
    // The floe's cell number wraps to 32 bits for its hash.
    const uint32_t cell_value = chain_hash(key, (int32_t)i) * HASH_KEY_MULTIPLIER;
    const float r1 = hash_unit(lowbias32(cell_value + 0x01234567u));
    if (!(r1 < 0.5f * winter + 0.3f)) return;
    const float r2 = hash_unit(lowbias32(cell_value + 0x870F0FD2u));
    const float r3 = hash_unit(lowbias32(cell_value + 0x0CFADA3Du));
    const int64_t s = 34 * i + (int64_t)(12.0f * r2);
    const int64_t e = s + (int64_t)(14.0f * r3) + 9;
    if (v < s || v > e) return;
    const int32_t g = world->ground_row;
    if (v == s || v == e) {  // the rounded ends
        plot_pixel(world, x, g, 0xF0F8FF);
        plot_pixel(world, x, g + 1, 0xCFE8F6);
        return;
    }
    plot_pixel(world, x, g - 1, 0xFFFFFF);
    plot_pixel(world, x, g, 0xF0F8FF);
    plot_pixel(world, x, g + 1, 0xA8CCE4);
    if (((i + v) & 3) == 0) plot_pixel(world, x, g + 2, 0x86B4D4);
}

// Columns whose tint is laid row by row together: their bed rows sit on the stack.
static const int SURFACE_CHUNK = 512;
// How many tint blends are kept by the colour they started from.
static const int TINT_KEPT = 128;

void draw_lake_surface(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const int32_t g = world->ground_row;
    const float h = (float)world->height;
    const double time = world->total_time;
    const uint32_t water = world->palette.water;
    const uint32_t light = world->palette.water_light;
    const uint32_t tint = mix_rgb(scale_rgb(water, 0.45f), DEEP_TINT, 0.4f);
    const uint32_t dim_line = mix_rgb(light, water, 0.45f);
    const uint32_t glint = lighten(light, 0.5f);
    const float winter = world->season_weights[SEASON_WINTER];
    const bool ice = winter > 0.35f;
    const uint32_t ice_key = hash_key(world->lake_seed, 0x1CE);
    // The dashes repeat every 8 steps and the glints every 16 (their test keeps bits 1 to 3);
    // the floes are hashed by cell, so their drift never repeats.
    const int64_t dash_time = truncate_wide(time_phase(time, 7.0f, 8.0));
    const int64_t glint_time = truncate_wide(time_phase(time, 5.0f, 16.0));
    const int64_t ice_drift = time_steps(time, 1.6f);
    const int32_t first_visible = -world->view_offset_y;
    const int32_t buffer_end = world->height - world->view_offset_y;
    const float deep_rows = 0.4f * h;

    TerrainWalk walk = start_terrain_walk(world);
    int32_t beds[SURFACE_CHUNK];
    // Blends by the colour they started from, for the strength they were made with.
    uint32_t kept_in[TINT_KEPT], kept_out[TINT_KEPT];
    int kept_strength = -1;
    for (int x0 = 0; x0 < world->width; x0 += SURFACE_CHUNK) {
        const int count = world->width - x0 < SURFACE_CHUNK ? world->width - x0 : SURFACE_CHUNK;
        int32_t deepest = INT32_MIN;
        for (int i = 0; i < count; ++i) {
            beds[i] = g - walk_terrain_height(&walk, c0 + x0 + i);
            if (beds[i] > deepest) deepest = beds[i];
        }
        // Everything under the water line, the hero included, tends toward the
        // deep colour; the strength depends on the row alone, so rows go outside.
        const int32_t end = deepest < buffer_end ? deepest : buffer_end;
        int lo = 0, hi = count;  // the columns still under water at the row
        for (int32_t y = g + 1 > first_visible ? g + 1 : first_visible; y < end; ++y) {
            narrow_to_water(beds, y, &lo, &hi);
            int a = (int)((float)((y - g) * 80) / deep_rows);
            a = (a < 80 ? a : 80) + 38;
            // Rows between first_visible and buffer_end lie inside the buffer.
            uint32_t* row = world->pixels + (size_t)(y + world->view_offset_y) * (size_t)world->width + (size_t)x0;
            // Water rows are mostly one colour, and the shimmer brings back the
            // same few lighter ones; rows deeper than the strength's limit all share it.
            const uint32_t first_out = blend_rgb(0, tint, a);
            if (a != kept_strength) {
                kept_strength = a;
                for (int k = 0; k < TINT_KEPT; ++k) kept_in[k] = 0, kept_out[k] = first_out;
            }
            uint32_t last_in = 0, last_out = first_out;
            for (int i = lo; i < hi; ++i) {
                if (y >= beds[i]) continue;
                if (row[i] != last_in) {
                    last_in = row[i];
                    const int k = (int)((last_in ^ (last_in >> 11)) & (uint32_t)(TINT_KEPT - 1));
                    if (kept_in[k] != last_in) {
                        kept_in[k] = last_in;
                        kept_out[k] = blend_rgb(last_in, tint, a);
                    }
                    last_out = kept_out[k];
                }
                row[i] = last_out;
            }
        }
        // The water line, its glints and any ice touch only their own column, after its tint.
        for (int i = 0; i < count; ++i) {
            if (beds[i] <= g) continue;
            const int x = x0 + i;
            const int64_t wx = c0 + x;
            plot_pixel(world, x, g, ((wx + dash_time) & 7) <= 2 ? light : dim_line);
            if (((3 * (int64_t)wx + glint_time) & 14) == 0) plot_pixel(world, x, g + 1, glint);
            if (ice) draw_ice_at(world, x, wx, ice_drift, winter, ice_key);
        }
    }
}
