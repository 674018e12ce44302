// The nine biome colour records and the tables that go with them.
#pragma once

#include <cstdint>

#include "art/kinds.h"

// The colour record of one biome: 34 words of 32 bits, in this order.
struct BiomePalette {
    uint32_t sky_top;
    uint32_t sky_middle;  // its luma sets the scene darkness
    uint32_t sky_horizon;
    uint32_t celestial;
    int32_t celestial_is_moon;
    float celestial_height;  // disc centre row as a fraction of ground_row
    float star_visibility;
    uint32_t cloud;
    uint32_t cloud_shade;
    uint32_t far_hills;
    uint32_t middle_hills;
    uint32_t near_hills;
    uint32_t snow;
    float peak_sharpness;
    float snow_cover;  // above 0.5 puts snow on far mountains and conifers
    uint32_t grass_top;
    uint32_t grass;
    uint32_t grass_dark;
    uint32_t grass_alt;
    uint32_t grass_highlight;
    uint32_t soil;
    uint32_t soil_dark;
    uint32_t soil_light;
    uint32_t foliage;
    uint32_t foliage_shade;
    uint32_t trunk;
    uint32_t flower;
    uint32_t flower_centre;
    uint32_t water;
    uint32_t water_light;
    int32_t plant_kind_a;
    int32_t plant_kind_b;
    int32_t ground_decor_kind;
    int32_t ambient_kind;
};
static_assert(sizeof(BiomePalette) == 34 * 4, "BiomePalette is 34 words");

extern const BiomePalette biome_palettes[BIOME_COUNT];
// The order in which the biomes follow one another along the way.
extern const int32_t biome_order[BIOME_COUNT];
// How strongly seasons shift the colours of each biome, 0 to 1.
extern const float biome_season_strength[BIOME_COUNT];
