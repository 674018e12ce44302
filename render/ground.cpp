// Ground cross-section, road and dirt path.
#include "render/ground.h"

#include <cstring>

#include "maths/colour.h"
#include "maths/smooth.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "world/random.h"
#include "world/terrain.h"

// Sand of a lake bed: a bright top row, glints in the middle rows, a dark base.
static inline uint32_t sand_rgb(int64_t wx, int s) {
    if (s == 0) return 0xEBDDA6;
    if (s == 4) return 0xC4AE74;
    const int64_t glint = 3 * (int64_t)s + 7 * wx;
    return glint % 11 == 0 ? 0xF2E8BC : 0xDCC88C;
}

static inline uint32_t grass_rgb(const BiomePalette& p, int64_t wx, int s) {
    const int k = (int)(wx & 15);
    switch (s) {
        case 0: return p.grass_top;
        case 1: return k == 11 ? p.grass_highlight : p.grass;
        case 2: return k == 11 ? p.grass_highlight : (k == 3 ? p.grass_alt : p.grass);
        case 3: return k == 3 ? p.grass_alt : p.grass;
        default: return p.grass_dark;
    }
}

// Soil with specks in 9-row bands; the bands run on through the ground line
// without a seam because they are counted by floor division. The shade is
// 0 for plain soil, 1 for a dark speck and 2 for a light one.
// band_speck is the shade on row m of a band at speck key q.
static inline int band_speck(int m, uint32_t q) {
    switch (m) {
        case 1: return (q == 5 || q == 6) ? 1 : 0;
        case 2: case 3: return (q == 10 || q == 11) ? 2 : 0;
        case 4: case 5: return (q >= 1 && q <= 3) ? 2 : 0;
        case 6: case 7: return (q == 14 || q == 15) ? 1 : 0;
        default: return 0;
    }
}

int soil_shade(int64_t wx, int depth) {
    const int b = floor_div(depth, 9);
    const int m = depth - 9 * b;
    return band_speck(m, ((uint32_t)wx + 8u * (uint32_t)b) & 15u);
}

static uint32_t soil_rgb(const BiomePalette& p, int64_t wx, int depth) {
    const uint32_t shades[3] = {p.soil, p.soil_dark, p.soil_light};
    return shades[soil_shade(wx, depth)];
}

// Rock strata: the soil darkens with depth and turns toward the stone colour
// of its 17-row stratum, with a thin dark seam on each stratum's first row.
static uint32_t apply_strata(uint32_t c, int depth) {
    if (depth < 35) return c;
    c = scale_rgb(c, 0.88f);
    if (depth < 47) return c;
    c = scale_rgb(c, 0.9f);
    if (depth < 57) return c;
    static const uint32_t stone[4] = {0x6B5B52, 0x5B5B68, 0x615B61, 0x665B59};
    float w = (float)(depth - 56) / 80.0f;
    if (w > 1.0f) w = 1.0f;
    c = mix_rgb(c, stone[(depth / 17) & 3], w * 0.65f);
    if (depth % 17 == 0) c = scale_rgb(c, 0.86f);
    if (depth >= 71) {
        float dim = (float)(depth - 70) / 220.0f;
        if (dim > 0.34f) dim = 0.34f;
        c = scale_rgb(c, 1.0f - dim);
    }
    return c;
}

// A surface lower than one row under the ground line is a lake bed, of sand.
static inline bool is_lake_bed(const World* world, int top) { return top > world->ground_row + 1; }

// The five surface rows of a column, s 0 to 4: sand in a lake bed, grass elsewhere.
static inline void surface_column_rgb(const World* world, int64_t wx, int top, uint32_t rgb[5]) {
    const bool lake_bed = is_lake_bed(world, top);
    // Unrolled, so the row's case in sand_rgb and grass_rgb is picked once at compile time.
#pragma GCC unroll 5
    for (int s = 0; s <= 4; ++s) rgb[s] = lake_bed ? sand_rgb(wx, s) : grass_rgb(world->palette, wx, s);
}

uint32_t sample_ground_rgb(const World* world, int64_t wx, int top, int s) {
    const int g = world->ground_row;
    if (s <= 4) {
        if (is_lake_bed(world, top)) return sand_rgb(wx, s);
        return grass_rgb(world->palette, wx, s);
    }
    const int depth = top + s - g;
    return apply_strata(soil_rgb(world->palette, wx, depth), depth);
}

// The soil of one row under its strata for the 16 world columns from wx on:
// the specks repeat every 16 columns and everything else depends on the row
// alone, so row[k] is the colour of every column wx + k + 16 n.
static void soil_row_rgb(const BiomePalette& p, int depth, uint32_t wx, uint32_t row[16]) {
    const uint32_t shades[3] = {apply_strata(p.soil, depth), apply_strata(p.soil_dark, depth),
                                apply_strata(p.soil_light, depth)};
    const int b = floor_div(depth, 9);
    const int m = depth - 9 * b;
    for (uint32_t k = 0; k < 16; ++k) row[k] = shades[band_speck(m, (wx + k + 8u * (uint32_t)b) & 15u)];
}

// Columns drawn together: their surface rows are kept on the stack.
static const int32_t GROUND_CHUNK = 512;

void draw_ground_section(World* world) {
    const int32_t width = world->width, height = world->height, offset = world->view_offset_y;
    const int32_t g = world->ground_row;
    const int64_t c0 = world_column_wide(world->camera_x);
    TerrainWalk walk = start_terrain_walk(world);
    int32_t tops[GROUND_CHUNK];
    // The five surface rows go column by column; the soil under them row by
    // row over a chunk of columns, so each row's soil colours are worked out
    // once: below the surface rows a pixel's colour depends only on its row
    // and its column & 15. Each pixel is written once, by one of the two.
    for (int32_t x0 = 0; x0 < width; x0 += GROUND_CHUNK) {
        const int32_t count = width - x0 < GROUND_CHUNK ? width - x0 : GROUND_CHUNK;
        const int64_t first_wx = c0 + x0;
        int32_t highest = INT32_MAX;
        for (int32_t i = 0; i < count; ++i) {
            tops[i] = g - walk_terrain_height(&walk, first_wx + i);
            if (tops[i] < highest) highest = tops[i];
        }
        if (highest + offset >= height) continue;  // all of the chunk's ground lies below the buffer
        // The highest and the lowest surface of each 16 columns.
        int32_t group_highest[GROUND_CHUNK / 16], group_lowest[GROUND_CHUNK / 16];
        for (int32_t j = 0; j < GROUND_CHUNK / 16; ++j) {
            group_highest[j] = INT32_MAX;
            group_lowest[j] = INT32_MIN;
        }
        for (int32_t i = 0; i < count; ++i) {
            if (tops[i] < group_highest[i / 16]) group_highest[i / 16] = tops[i];
            if (tops[i] > group_lowest[i / 16]) group_lowest[i / 16] = tops[i];
            // The surface rows s that lie in the buffer: 0 <= tops[i] + s + offset < height.
            const int32_t first_s = -offset - tops[i] > 0 ? -offset - tops[i] : 0;
            const int32_t last_s = height - 1 - offset - tops[i] < 4 ? height - 1 - offset - tops[i] : 4;
            if (first_s > last_s) continue;
            uint32_t surface[5];
            surface_column_rgb(world, first_wx + i, tops[i], surface);
            uint32_t* column = world->pixels + (size_t)x0 + (size_t)i;
            for (int32_t s = first_s; s <= last_s; ++s)
                column[(size_t)(tops[i] + s + offset) * (size_t)width] = surface[s];
        }
        int32_t y = highest > -offset - 5 ? highest + 5 : -offset;
        for (; y + offset < height; ++y) {
            uint32_t soil[16];
            soil_row_rgb(world->palette, y - g, (uint32_t)first_wx, soil);
            uint32_t* row = world->pixels + (size_t)(y + offset) * (size_t)width + (size_t)x0;
            for (int32_t i0 = 0; i0 < count; i0 += 16) {
                const int32_t n = count - i0 < 16 ? count - i0 : 16;
                if (y - group_highest[i0 / 16] < 5) continue;  // still in the surface rows or above
                if (y - group_lowest[i0 / 16] >= 5 && n == 16) {
                    // Soil under every column of the group: one copy of a known size.
                    memcpy(row + i0, soil, sizeof soil);
                } else {
                    for (int32_t k = 0; k < n; ++k)
                        if (y - tops[i0 + k] >= 5) row[i0 + k] = soil[k];
                }
            }
        }
    }
}

static void draw_street_lamp(World* world, int64_t n, int64_t c0, float darkness) {
    const int64_t wx = 120 * n + 60;
    // No lamp on the ramps: the pole and a little either side lie well inside.
    if (span_fade(wx, world->road_start_x, world->road_end_x) < 0.98f ||
        span_fade(wx - 6, world->road_start_x, world->road_end_x) < 0.98f ||
        span_fade(wx + 6, world->road_start_x, world->road_end_x) < 0.98f)
        return;
    const int top = world->ground_row - sample_terrain_height(world, wx);
    const int px = (int)(wx - c0);
    const bool lit = darkness > 0.3f;
    fill_rect(world, px, top - 22, 1, 22, 0x3A3F4C);
    fill_rect(world, px - 1, top - 23, 5, 1, 0x3A3F4C);
    fill_rect(world, px + 1, top - 22, 3, 1, lit ? 0xFFF2B0 : 0xD8DCE6);
    if (!lit) return;
    // A checkered cone of light widening toward the road.
    for (int i = 0; i < 20; ++i) {
        const int y = top - 21 + i;
        for (int x = px - 1 - i / 2; x <= px + 3 + i / 2; ++x)
            if (((i + x - px) & 1) == 0) blend_pixel(world, x, y, 0xFFE9A0, 22);
    }
}

void draw_road(World* world) {
    if (!world->road_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    TerrainWalk walk = start_terrain_walk(world);
    for (int32_t x = 0; x < world->width; ++x) {
        const int64_t wx = c0 + x;
        if (span_fade(wx, world->road_start_x, world->road_end_x) < 0.5f) continue;
        const int top = world->ground_row - walk_terrain_height(&walk, wx);
        plot_pixel(world, x, top, 0x9AA0AE);
        plot_pixel(world, x, top + 1, 0x565B6A);
        plot_pixel(world, x, top + 2, (wx & 8) == 0 ? 0xFFD23F : 0x565B6A);
        plot_pixel(world, x, top + 3, 0x565B6A);
        plot_pixel(world, x, top + 4, 0x2E323E);
    }
    const float darkness = scene_darkness_at_altitude(world);
    const CellRange lamps = cells_in_view(world, c0, 12, 120);
    for (int64_t n = lamps.first; n <= lamps.last; ++n) draw_street_lamp(world, n, c0, darkness);
}

void draw_dirt_path(World* world) {
    if (!world->hills_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const uint32_t key = hash_key(world->hills_seed, 0x7A11);
    TerrainWalk walk = start_terrain_walk(world);
    for (int32_t x = 0; x < world->width; ++x) {
        const int64_t wx = c0 + x;
        if (span_fade(wx, world->hills_start_x, world->hills_end_x) < 0.55f) continue;
        const int top = world->ground_row - walk_terrain_height(&walk, wx);
        plot_pixel(world, x, top, 0xE4CC98);
        plot_pixel(world, x, top + 1, 0xD0B07A);
        plot_pixel(world, x, top + 2, (wx & 0x18) == 8 ? 0x9A7A48 : 0xB89A66);
        plot_pixel(world, x, top + 3, (wx & 4) ? 0xA88A58 : 0x9A7C4C);
        // Pebbles and specks from a hash of the column.
        const uint32_t h = chain_hash(key, (int32_t)wx);
        if (h % 11u == 0) plot_pixel(world, x, top - 1, 0x9A8A78);
        if (h % 17u == 3) {
            plot_pixel(world, x, top - 1, 0x8A7A68);
            plot_pixel(world, x + 1, top - 1, 0x8A7A68);
        }
        if (h % 23u == 5) plot_pixel(world, x, top + 4, 0x8A6E46);
    }
}
