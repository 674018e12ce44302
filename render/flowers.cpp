// Ground flowers and seasonal props. Both stand on the terrain surface at the
// hero's depth and come anew each frame from the seed and their cell, so they
// stay put as the camera scrolls.
#include "render/flowers.h"

#include <cmath>

#include "paint/ellipse.h"
#include "paint/primitives.h"
#include "paint/view_cells.h"
#include "world/places.h"
#include "world/random.h"

// Bloom colours of the tulips: red, yellow, pink, white, lilac.
static const uint32_t tulip_colours[5] = {0xFF4D6D, 0xFFD23F, 0xFF8FB8, 0xFFFFFF, 0xB58CFF};

// Mixed into the seed by hash_key so that flower cells hash apart from the props' cells.
static const uint32_t FLOWER_SALT = 0xF10A;
// Width of a flower cell in world columns; a cell's flower stands at 14 c + trunc(10 u1) + 2, so c
// = 3 with u1 = 0.5 gives column 49.
static const int32_t FLOWER_CELL = 14;
static const int32_t FLOWER_REACH = 8;
static const int FLOWER_ROAD_MARGIN = 3;

static const uint32_t PROP_SALT = 0x05EA5F10;
// Width of a prop cell; a prop stands at 19 c + trunc(13 u1) + 3, so c = -2 with u1 = 0.4 gives
// -38 + 5 + 3 = -30.
static const int32_t PROP_CELL = 19;
static const int32_t PROP_REACH = 10;
static const int PROP_ROAD_MARGIN = 4;

static const uint32_t STEM_GREEN = 0x3FA34D;
static const uint32_t SNOW_WHITE = 0xF4FAFF;
static const uint32_t INK = 0x1D1020;  // snowman's eyes and buttons

// A dark-grass stem, a three-wide head two rows high, and a yellow centre painted over the head; v
// picks the head colour and must lie in 0..3, the bounds of heads.
static void draw_flower(World* world, int x, int b, int v) {
    const BiomePalette& p = world->palette;
    const uint32_t heads[4] = {p.flower, p.flower_centre, 0xFFFFFF, 0xFF8FB8};
    fill_span(world, x, x, b - 3, b - 1, p.grass_dark);
    fill_span(world, x - 1, x + 1, b - 5, b - 4, heads[v]);
    plot_pixel(world, x, b - 4, 0xFFE066);
}

// The cap's colour follows v's low bit, and its lower middle pixel takes a blend of the flower
// colour.
static void draw_mushroom(World* world, int x, int b, int v) {
    const BiomePalette& p = world->palette;
    fill_span(world, x, x, b - 2, b - 1, 0xEFE6D2);
    fill_span(world, x - 1, x + 1, b - 4, b - 3, (v & 1) ? p.flower : p.flower_centre);
    blend_pixel(world, x, b - 3, p.flower, 60);
}

// Stone grey is pulled 30% toward the near hills; an odd v adds a darker second stone on the
// right, and scale_rgb clamps the 1.2 highlight.
static void draw_pebbles(World* world, int x, int b, int v) {
    const uint32_t pebble = mix_rgb(0x9A9AA8, world->palette.near_hills, 0.3f);
    fill_span(world, x - 1, x + 1, b - 2, b - 1, pebble);
    if (v & 1) fill_span(world, x + 2, x + 3, b - 1, b - 1, scale_rgb(pebble, 0.85f));
    plot_pixel(world, x - 1, b - 2, scale_rgb(pebble, 1.2f));
}

void draw_ground_flowers(World* world) {
    const uint32_t key = hash_key(world->seed, FLOWER_SALT);
    const int64_t s = world_column_wide(world->camera_x);
    const CellRange cells = cells_in_view(world, s, FLOWER_REACH, FLOWER_CELL);
    // Read once per frame; any kind other than flowers or mushrooms falls through to pebbles.
    const int32_t decor = world->palette.ground_decor_kind;
    TerrainWalk walk = start_terrain_walk(world);
    // Cells run left to right, so the shared terrain walk is asked for rising columns.
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        // Only cells whose first draw is at most 0.3 get anything.
        if (cell_draw_hashed(y, 0) > 0.3f) continue;
        const int64_t wx = FLOWER_CELL * c + (int64_t)(10.0f * cell_draw_hashed(y, 1)) + 2;
        const int h = find_level_spot(&walk, wx, FLOWER_ROAD_MARGIN);
        // A negative height means find_level_spot found no spot here, so the cell stays bare.
        if (h < 0) continue;
        // b is the surface row, the same as the ground section's top, so every painter draws
        // upward from b - 1.
        const int x = (int)(wx - s), b = world->ground_row - h;
        const int v = (int)(4.0f * cell_draw_hashed(y, 2));
        if (decor == GROUND_DECOR_FLOWERS) draw_flower(world, x, b, v);
        else if (decor == GROUND_DECOR_MUSHROOMS) draw_mushroom(world, x, b, v);
        else draw_pebbles(world, x, b, v);
    }
}

// A four-row stem with one leaf pixel, a three-row bloom with a single tip pixel above it, and the
// bloom's lowest middle pixel darkened.
static void draw_tulip(World* world, int x, int b, uint32_t bloom) {
    fill_span(world, x, x, b - 4, b - 1, STEM_GREEN);
    plot_pixel(world, x + 1, b - 2, STEM_GREEN);
    fill_span(world, x - 1, x + 1, b - 7, b - 5, bloom);
    plot_pixel(world, x, b - 8, bloom);
    plot_pixel(world, x, b - 5, scale_rgb(bloom, 0.75f));
}

static void draw_blossoming_bush(World* world, int x, int b) {
    const uint32_t foliage = world->palette.foliage;
    fill_span(world, x - 4, x + 4, b - 4, b - 1, foliage);
    fill_span(world, x - 3, x + 3, b - 6, b - 5, foliage);
    plot_pixel(world, x - 2, b - 5, 0xFFB6D5);
    plot_pixel(world, x + 1, b - 6, 0xFFFFFF);
    plot_pixel(world, x + 3, b - 3, 0xFFB6D5);
    plot_pixel(world, x - 3, b - 2, 0xFFFFFF);
}

// h is the stem height; the petal disc is centred on row b - h, and the brown centre goes on last,
// over the petals.
static void draw_sunflower(World* world, int x, int b, int h) {
    fill_span(world, x, x, b - h, b - 1, STEM_GREEN);
    fill_span(world, x + 1, x + 2, b - h / 2, b - h / 2, STEM_GREEN);
    plot_pixel(world, x - 1, b - h / 2 - 2, STEM_GREEN);  // hidden by the petals unless the stem is tallest
    fill_span(world, x - 2, x + 2, b - h - 2, b - h + 2, 0xFFD23F);
    fill_span(world, x - 1, x + 1, b - h - 3, b - h - 3, 0xFFD23F);
    fill_span(world, x - 1, x + 1, b - h + 3, b - h + 3, 0xFFD23F);
    fill_span(world, x - 1, x + 1, b - h - 1, b - h + 1, 0x7A4A24);
    plot_pixel(world, x, b - h, 0x4F2F18);
}

static void draw_autumn_pumpkin(World* world, int x, int b) {
    fill_span(world, x - 4, x + 4, b - 5, b - 1, 0xE8742A);
    fill_span(world, x - 3, x + 3, b - 6, b - 6, 0xE8742A);
    fill_span(world, x - 3, x + 3, b - 1, b - 1, 0xC4561A);
    fill_span(world, x - 1, x - 1, b - 5, b - 1, 0xC4561A);
    fill_span(world, x + 2, x + 2, b - 5, b - 1, 0xC4561A);
    fill_span(world, x, x, b - 8, b - 7, 0x3F7A2A);
    plot_pixel(world, x - 3, b - 5, 0xFFA060);
}

// The rows narrow upward from red to yellow, with loose leaves beside them, one past the right
// edge at x + 6.
static void draw_leaf_pile(World* world, int x, int b) {
    fill_span(world, x - 5, x + 5, b - 2, b - 1, 0xC9401E);
    fill_span(world, x - 3, x + 3, b - 4, b - 3, 0xE8642A);
    fill_span(world, x - 1, x + 1, b - 5, b - 5, 0xFFB020);
    plot_pixel(world, x - 4, b - 3, 0xFFB020);
    plot_pixel(world, x + 3, b - 3, 0xB8301A);
    plot_pixel(world, x + 6, b - 1, 0xFFB020);
}

// Later fills overwrite earlier ones: the bluish rows shade the bottom of the base ball, then come
// the eyes, carrot nose, a scarf with a hanging end, stick arms tipped upward and two buttons.
static void draw_snowman(World* world, int x, int b) {
    fill_ellipse(world, x, b - 4, 4.4f, 4.0f, SNOW_WHITE);  // its lowest cell sits on the surface row
    fill_span(world, x - 3, x + 2, b - 2, b - 1, 0xD6E8F4);
    fill_ellipse(world, x, b - 10, 3.4f, 3.2f, 0xFFFFFF);
    fill_ellipse(world, x, b - 15, 2.8f, 2.6f, 0xFFFFFF);
    plot_pixel(world, x - 1, b - 16, INK);
    plot_pixel(world, x + 1, b - 16, INK);
    fill_span(world, x, x + 2, b - 15, b - 15, 0xFF8A2A);
    fill_span(world, x - 3, x + 3, b - 13, b - 13, 0xE8442A);
    fill_span(world, x + 2, x + 2, b - 12, b - 11, 0xE8442A);
    fill_span(world, x - 8, x - 5, b - 12, b - 12, 0x6B3E1F);
    plot_pixel(world, x - 9, b - 13, 0x6B3E1F);
    fill_span(world, x + 4, x + 7, b - 11, b - 11, 0x6B3E1F);
    plot_pixel(world, x + 8, b - 12, 0x6B3E1F);
    plot_pixel(world, x, b - 9, INK);
    plot_pixel(world, x, b - 6, INK);
}

// The bottom row is repainted bluish as the drift's shadow.
static void draw_snow_drift(World* world, int x, int b) {
    fill_span(world, x - 5, x + 5, b - 2, b - 1, SNOW_WHITE);
    fill_span(world, x - 3, x + 3, b - 4, b - 3, 0xFFFFFF);
    fill_span(world, x - 5, x + 5, b - 1, b - 1, 0xCFE3F2);
    plot_pixel(world, x - 1, b - 5, 0xFFFFFF);
}

// Season of a prop cell from its first draw, or -1 for an empty cell.
static int prop_season(float u0) {
    // The cut points give these shares of the first draw: 0.30 spring, 0.22 summer, 0.20 autumn,
    // 0.20 winter and 0.08 empty.
    if (u0 < 0.30f) return SEASON_SPRING;
    if (u0 < 0.52f) return SEASON_SUMMER;
    if (u0 < 0.72f) return SEASON_AUTUMN;
    if (u0 < 0.92f) return SEASON_WINTER;
    return -1;
}

void draw_seasonal_props(World* world) {
    const uint32_t key = hash_key(world->seed, PROP_SALT);
    const int64_t s = world_column_wide(world->camera_x);
    const CellRange cells = cells_in_view(world, s, PROP_REACH, PROP_CELL);
    TerrainWalk walk = start_terrain_walk(world);
    for (int64_t c = cells.first; c <= cells.last; ++c) {
        const uint32_t y = chain_hash(key, (int32_t)c);
        const int season = prop_season(cell_draw_hashed(y, 0));
        if (season < 0) continue;
        // A season keeps a share of its cells that grows with its weight.
        if (!(cell_draw_hashed(y, 7) * 0.95f + 0.02f < world->season_weights[season])) continue;
        const int64_t wx = PROP_CELL * c + (int64_t)(13.0f * cell_draw_hashed(y, 1)) + 3;
        const int h = find_level_spot(&walk, wx, PROP_ROAD_MARGIN);
        if (h < 0) continue;
        const int x = (int)(wx - s), b = world->ground_row - h;
        // Draw 3 chooses between a season's two props, and each season splits it at its own
        // threshold.
        const float form = cell_draw_hashed(y, 3);
        switch (season) {
            case SEASON_SPRING:
                // A form of 0.3 or more makes a tulip; draw 2 times 5 indexes the five blooms, so
                // 0.45 gives index 2, pink.
                if (form >= 0.3f) draw_tulip(world, x, b, tulip_colours[(int)(5.0f * cell_draw_hashed(y, 2))]);
                else draw_blossoming_bush(world, x, b);
                break;
            // The stem height is 8 + trunc(4 u4), so a draw of 0.9 gives an 11-row stem.
            case SEASON_SUMMER: draw_sunflower(world, x, b, (int)(4.0f * cell_draw_hashed(y, 4)) + 8); break;
            case SEASON_AUTUMN:
                if (form < 0.55f) draw_autumn_pumpkin(world, x, b);
                else draw_leaf_pile(world, x, b);
                break;
            // prop_season yields only the four seasons once -1 has been skipped, so this arm is
            // winter.
            default:
                if (form < 0.22f) draw_snowman(world, x, b);
                else draw_snow_drift(world, x, b);
                break;
        }
    }
}
