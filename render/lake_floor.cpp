// The lake pass as a whole, the small props on its floor, the caustics of
// clear water, and the rock that the larger floor features pile up.
#include <climits>
#include <cmath>
#include <cstdint>

#include "maths/colour.h"
#include "maths/time_phase.h"
#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "render/lake.h"
#include "render/lake_contents.h"
#include "render/wave_cache.h"
#include "world/random.h"
#include "world/terrain.h"

// Coral colours, chosen per prop by a hashed draw.
static const uint32_t coral_colours[5] = {0xFF6FA3, 0xFF8A4A, 0xB58CFF, 0xFFD23F, 0x4FE0C8};

static const int PROP_CELL = 13;
static const uint32_t PROP_SALT = 0xBED;

void draw_lake_contents(World* world) {
    if (!world->lake_active) return;
    draw_lake_floor_props(world);
    // The plain lake of the boat and the submarine keeps to its floor props;
    // light, fish and the large features belong to the lakes one swims in.
    if (world->lake_kind != LAKE_LAGOON && world->lake_kind != LAKE_DEEP) return;
    draw_lake_caustics(world);
    draw_fish_schools(world);
    draw_lake_features(world);
    draw_squids(world);
}

void draw_rock(World* world, int x, int y, float rx, float ry, int clip_row) {
    fill_rotated_ellipse(world, x, y, rx, ry, 0.0f, 0x45485A, clip_row);
    fill_rotated_ellipse(world, x - 1, y - 1, rx - 1.5f, ry - 1.5f, 0.0f, 0x6B6F7E, clip_row);
    fill_rotated_ellipse(world, x - 3, y - 2, 0.55f * rx, 0.5f * ry, 0.0f, 0x8A8FA2, clip_row);
}

// The water around a prop that grows up from the bed: for each column within
// reach of the prop's root, the lowest row still in the water (the bed row),
// found when a pixel first needs it. A grown prop keeps to the water, so near
// a shore it never rises over the grass or reaches into the soil beside the lake.
static const int GROWTH_REACH = 8;
static const int32_t BED_ROW_UNKNOWN = INT32_MIN;
struct WaterAround {
    TerrainWalk* walk;
    int64_t first_column;  // world column of bed_rows[0]
    int left;              // its screen column
    int surface;           // the water line; it and every row above are dry
    int32_t bed_rows[2 * GROWTH_REACH + 1];
};

static WaterAround start_water_around(const World* world, TerrainWalk* walk, int64_t c0, int sx) {
    WaterAround water;
    water.walk = walk;
    water.left = sx - GROWTH_REACH;
    water.first_column = c0 + water.left;
    water.surface = world->ground_row;
    for (int32_t& row : water.bed_rows) row = BED_ROW_UNKNOWN;
    return water;
}

static bool is_in_water(WaterAround* water, int x, int y) {
    const int i = x - water->left;
    if (i < 0 || i > 2 * GROWTH_REACH || y <= water->surface) return false;
    if (water->bed_rows[i] == BED_ROW_UNKNOWN) water->bed_rows[i] = walk_lake_bed_row(water->walk, water->first_column + i);
    return y <= water->bed_rows[i];
}

static void plot_in_water(World* world, WaterAround* water, int x, int y, uint32_t rgb) {
    if (is_in_water(water, x, y)) plot_pixel(world, x, y, rgb);
}

// fill_span limited to the water, pixel by pixel.
static void fill_span_in_water(World* world, WaterAround* water, int x0, int x1, int y0, int y1, uint32_t rgb) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) plot_in_water(world, water, x, y, rgb);
}

// `sway` is the current's phase, shared by every stem.
static void draw_seaweed(World* world, WaterAround* water, int sx, int bed, uint32_t cell, float sway) {
    const int k = (int)(24.0f * cell_draw_hashed(cell, 4));
    const float phase = 6.28f * cell_draw_hashed(cell, 5);
    for (int i = 0; i <= k + 13; ++i) {
        const float offset = sinf(0.25f * (float)i + sway + phase) * (0.045f * (float)i + 0.5f);
        const int x = sx + (int)truncate_wide(floorf(offset + 0.5f));
        const int y = bed - i;
        const uint32_t stem = i % 5 < 2 ? 0x2FA85A : 0x1F8A48;
        plot_in_water(world, water, x, y, stem);
        plot_in_water(world, water, x + 1, y, stem);
        if (i % 6 == 3) plot_in_water(world, water, x + 2 + (i & 1), y, 0x44C070);
        else if (i % 6 == 0 && i > 0) plot_in_water(world, water, x - 1, y, 0x1A7A3E);
    }
}

static void draw_tube_coral(World* world, WaterAround* water, int sx, int bed, uint32_t cell,
                            uint32_t colour) {
    for (int j = -1; j <= 1; ++j) {
        const int h = 7 + (int)(8.0f * cell_draw_hashed(cell, (uint32_t)(7 + j)));
        const int x = sx + 3 * j;
        fill_span_in_water(world, water, x, x + 1, bed - h, bed - 1, colour);
        plot_in_water(world, water, x, bed - h - 1, lighten(colour, 0.5f));
        plot_in_water(world, water, x + 2, bed - h / 2, colour);
    }
    fill_span_in_water(world, water, sx - 4, sx + 4, bed - 2, bed - 1, scale_rgb(colour, 0.75f));
}

static void draw_fan_coral(World* world, WaterAround* water, int sx, int bed, uint32_t colour) {
    const uint32_t stripe = scale_rgb(colour, 0.8f);
    for (int r = 0; r < 10; ++r) {
        const int half = r <= 7 ? 2 + r / 2 : (r == 8 ? 5 : 4);
        for (int dx = -half; dx <= half; ++dx)
            plot_in_water(world, water, sx + dx, bed - 12 + r, (r + dx) % 3 == 0 ? stripe : colour);
    }
    fill_span_in_water(world, water, sx, sx, bed - 3, bed - 1, scale_rgb(colour, 0.7f));
}

static void draw_mound_coral(World* world, WaterAround* water, int sx, int bed, uint32_t cell,
                             uint32_t colour) {
    // The dome of radii 6 and 4 around (sx, bed - 3), its rows reaching down to bed - 1 and no further.
    for (int dy = -4; dy <= 2; ++dy) {
        const int half = ellipse_row_half_width(6.0f, 4.0f, dy);
        if (half >= 0) fill_span_in_water(world, water, sx - half, sx + half, bed - 3 + dy, bed - 3 + dy, colour);
    }
    const uint32_t cell_value = cell * HASH_KEY_MULTIPLIER;
    const uint32_t dot = scale_rgb(colour, 0.65f);
    for (int m = 0; m < 9; ++m) {
        const uint32_t item = chain_hash(cell_value, m);
        plot_in_water(world, water, sx - 4 + (int)(9.0f * cell_draw_hashed(item, 0)),
                      bed - 6 + (int)(5.0f * cell_draw_hashed(item, 1)), dot);
    }
}

static void draw_stone(World* world, int sx, int bed, uint32_t cell) {
    const uint32_t stone = mix_rgb(0x7A8296, world->palette.soil, 0.3f);
    fill_ellipse_rows(world, sx, bed - 3, 6.5f, 4.0f, -4, 3, stone);
    fill_span(world, sx - 3, sx - 1, bed - 6, bed - 6, scale_rgb(stone, 1.3f));
    if (cell_draw_hashed(cell, 8) < 0.5f)
        fill_rotated_ellipse(world, sx + 7, bed - 2, 3.5f, 2.5f, 0.0f, scale_rgb(stone, 0.85f), bed + 1);
}

static void draw_starfish(World* world, int sx, int bed, uint32_t cell) {
    const uint32_t colour = cell_draw_hashed(cell, 9) < 0.5f ? 0xFF8A2A : 0xFF7AA8;
    fill_rect(world, sx - 1, bed - 2, 3, 1, colour);
    fill_rect(world, sx, bed - 3, 1, 3, colour);
    plot_pixel(world, sx - 2, bed - 1, colour);
    plot_pixel(world, sx + 2, bed - 1, colour);
    plot_pixel(world, sx, bed - 2, lighten(colour, 0.5f));
}

static void draw_floor_chest(World* world, int sx, int bed, int32_t n, float glint) {
    fill_rect(world, sx - 5, bed - 6, 10, 6, 0x8A5A2B);
    fill_rect(world, sx - 5, bed - 8, 10, 2, 0xA06C35);
    fill_rect(world, sx - 5, bed - 5, 10, 1, 0xFFD23F);
    fill_rect(world, sx - 1, bed - 6, 2, 3, 0xFFD23F);
    plot_pixel(world, sx, bed - 5, 0x4F2F18);
    if (sinf(glint + (float)n) > 0.6f) plot_pixel(world, sx + 3, bed - 9, 0xFFFFFF);
}

void draw_lake_floor_props(World* world) {
    if (!world->lake_active) return;
    const int64_t c0 = world_column_wide(world->camera_x);
    const float sway = time_phase(world->total_time, 1.2f, TWO_PI);
    const float glint = time_phase(world->total_time, 2.0f, TWO_PI);
    const uint32_t key = hash_key(world->lake_seed, PROP_SALT);
    TerrainWalk walk = start_terrain_walk(world);
    const CellRange cells = cells_in_view(world, c0, 24, PROP_CELL);
    for (int64_t n64 = cells.first; n64 <= cells.last; ++n64) {
        const int32_t n = (int32_t)n64;  // wrapped to 32 bits for its hash
        const uint32_t cell = chain_hash(key, n);
        if (!(cell_draw_hashed(cell, 0) <= 0.62f)) continue;
        const int64_t x = PROP_CELL * n64 + (int64_t)(13.0f * cell_draw_hashed(cell, 1));
        if (!((double)x > world->lake_start_x + 14.0 && (double)x < world->lake_end_x - 14.0)) continue;
        const int depth = walk_lake_depth(&walk, x);
        if (depth < 12) continue;
        const int sx = (int)(x - c0);
        const int bed = world->ground_row + depth;
        const float v = cell_draw_hashed(cell, 2);
        const uint32_t coral = coral_colours[(int)(5.0f * cell_draw_hashed(cell, 3)) % 5];
        if (v < 0.80f) {
            WaterAround water = start_water_around(world, &walk, c0, sx);
            if (v < 0.36f) draw_seaweed(world, &water, sx, bed, cell, sway);
            else if (v < 0.58f) draw_tube_coral(world, &water, sx, bed, cell, coral);
            else if (v < 0.70f) draw_fan_coral(world, &water, sx, bed, coral);
            else draw_mound_coral(world, &water, sx, bed, cell, coral);
        } else if (v < 0.89f) draw_stone(world, sx, bed, cell);
        else if (v < 0.96f) draw_starfish(world, sx, bed, cell);
        else draw_floor_chest(world, sx, bed, n, glint);
    }
}

void draw_lake_caustics(World* world) {
    if (!world->lake_active) return;
    const int rows = world->lake_kind == LAKE_DEEP ? 92 : 34;
    const int64_t c0 = world_column_wide(world->camera_x);
    const int32_t g = world->ground_row;
    const double time = world->total_time;
    // Both ripples are sines of an integer step that neighbouring columns
    // share a few rows apart; the first also follows a 61-column block.
    // A column at world x meets steps x + 1 up to x + (rows - 1) / 2.
    WaveWindow near_waves, far_waves;
    start_wave_window(&far_waves, 0.043f, time_phase(time, 0.13f, TWO_PI));
    start_wave_window(&near_waves, 0.115f, 0.0f);  // started afresh at the first block
    const float drift = time_phase(time, 0.21f, TWO_PI);
    int64_t block = INT64_MIN;
    // How much each row's light fades with depth.
    float fades[92];
    for (int r = 0; r < rows; ++r) fades[r] = 1.0f - (float)r / (float)rows;
    TerrainWalk walk = start_terrain_walk(world);
    for (int x = 0; x < world->width; ++x) {
        const int64_t wx = c0 + x;
        const int32_t bed = g - walk_terrain_height(&walk, wx);
        if (bed <= g + 2) continue;
        if (wx / 61 != block) {
            block = wx / 61;
            const float q = (float)block + drift;
            start_wave_window(&near_waves, 0.115f, 1.5f * sinf(q));
        }
        reach_wave_window(&near_waves, wx + 1, wx + (rows - 1) / 2);
        reach_wave_window(&far_waves, wx + 1, wx + (rows - 1) / 3);
        // Only the checkerboard's light squares (x + r even) are ever lit, so
        // the other rows are not worked out at all. The light stops above the bed.
        const int64_t water_rows = (int64_t)bed - g;
        const int r_end = water_rows < rows ? (int)water_rows : rows;
        for (int r = 3 + ((x + 3) & 1); r < r_end; r += 2) {
            const float s1 = wave_window_at(&near_waves, r / 2 + wx);
            const float s2 = wave_window_at(&far_waves, r / 3 + wx);
            const float p = s1 * s2;
            if (!(p > 0.38f)) continue;
            const int a = (int)(fades[r] * (p - 0.38f) * 46.0f);
            if (a > 0) blend_pixel(world, x, g + r, 0xFFF6C8, a);
        }
    }
}
