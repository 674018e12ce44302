// The three parallax landscape bands: the type of each band tile, the band's
// outline, and the painters that stand objects on it. Everything here is
// derived from the world seed and the band position alone, so the same
// stretch of world always shows the same landscape.
#pragma once

#include <cstdint>

#include "world/world.h"

// The leaf green of band trees, bushes and green ground, (62, 154, 82) before
// it dims at night.
constexpr uint32_t LANDSCAPE_LEAF_GREEN = 0x3E9A52;

// Lattice values and tile types a band's object painters share while they
// sample its outline (defined in landscape.cpp).
struct LandscapeOutlineCache;

// What a tile painter needs of its band, worked out once per band and frame.
// Band position p is drawn at screen column p - offset. Band positions grow
// with the camera and pass the int range after years of running; the band's
// outline takes them in single precision within SINGLE_PRECISION_COLUMN_LIMIT,
// as it always has, and in double beyond.
struct LandscapeBand {
    unsigned layer;      // 0 far, 1 middle, 2 near
    int64_t offset;      // band position of screen column 0
    int min_height;      // outline range, px above the ground row
    int max_height;
    int tile_width;
    int64_t tile_start;  // the tile's band positions [tile_start, tile_end)
    int64_t tile_end;
    uint32_t tint;       // the band's colour from the biome palette
    float night;         // 0 by day, 1 at full night or high up
    float dim;           // 1 - 0.62 night: how far object colours fall at night
    float scale;         // world height / 180
    LandscapeOutlineCache* outline;  // null: every sample is worked out afresh
};

// The tile's landscape type: the forced type when one is set (1..7 stored),
// else a step of 3 or 4 places through a fixed order, with a little jitter.
// Tile numbers past the int range wrap to 32 bits here.
Landscape pick_landscape_type(World* world, int tile);

// One type's outline at band position x, px above the ground row; always even.
int sample_landscape_profile(World* world, int64_t x, unsigned layer, int min_height, int max_height, Landscape type);

// The band's outline at x: the tile's own profile, eased into its neighbour's
// near a border between different types. Always even; 0 for a tile width <= 0.
int sample_landscape_height(World* world, int64_t x, unsigned layer, int min_height, int max_height, int tile_width);

// sample_landscape_height for the band's own layer, bounds and tile width,
// through the band's outline cache when it has one: the same value either way.
int sample_band_height(World* world, const LandscapeBand& band, int64_t x);

// Tile painters, called once per visible tile of their type; the band record
// carries the tile's bounds.
void paint_forest_tile(World* world, const LandscapeBand& band);
void paint_pine_forest_tile(World* world, const LandscapeBand& band);
void paint_city_tile(World* world, const LandscapeBand& band);
void paint_village_tile(World* world, const LandscapeBand& band);
void paint_farmland_tile(World* world, const LandscapeBand& band);

// A disc of radius r (dx^2 + dy^2 <= r^2 + r/2) around (cx, cy), drawn row by
// row as runs: offsets with dx + dy < light_limit take `light`, of the others
// those with dx > shade_limit take `shade`, the rest `plain`.
void fill_shaded_disc(World* world, int cx, int cy, int r, int light_limit, uint32_t light, int shade_limit,
                      uint32_t shade, uint32_t plain);

// One house: left wall at screen column x, base at world row base; colours
// from the hash, dimmed by night and pulled toward the band's tint.
void draw_house(World* world, int x, int base, int width, int wall_height, int roof_height, uint32_t hash,
                unsigned layer, uint32_t tint, float night);
