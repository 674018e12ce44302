// The nine biome colour records and the tables that go with them.
#pragma once

#include "world/world.h"

extern const BiomePalette biome_palettes[BIOME_COUNT];
// The order in which the biomes follow one another along the way.
extern const int32_t biome_order[BIOME_COUNT];
// How strongly seasons shift the colours of each biome, 0 to 1.
extern const float biome_season_strength[BIOME_COUNT];
