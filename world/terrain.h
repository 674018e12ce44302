// The ground's height profile and the lake bed.
#pragma once

#include <cstdint>

#include "world/world.h"

// Height of the ground above ground_row at a world column, in pixels
// (negative inside a lake).
int sample_terrain_height(const World* world, int world_x);
// Depth of the lake bed below the water line at a world column, 0 or more.
int sample_lake_depth(const World* world, int world_x);

// One noise octave that remembers the two hashed ends of its last lattice cell.
struct NoiseWalk {
    uint32_t key;
    float cell;
    int32_t i;  // lattice cell of a and b, once primed
    bool primed;
    float a, b;
};

// A pass walking the terrain column by column: neighbouring columns share the
// noise lattice cells, so each cell is hashed once instead of per column.
struct TerrainWalk {
    const World* world;
    NoiseWalk hills_low, hills_high, lake_coarse, lake_fine, bumps;
};

// Starts a walk over the world's terrain; it goes stale when the spans change.
TerrainWalk start_terrain_walk(const World* world);
// sample_terrain_height at any column, in any order, exactly.
int walk_terrain_height(TerrainWalk* walk, int world_x);
