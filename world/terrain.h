// The ground's height profile and the lake bed.
#pragma once

#include <cstdint>

#include "world/random.h"
#include "world/world.h"

// The terrain takes a world column in single precision within
// SINGLE_PRECISION_COLUMN_LIMIT of the origin, as it always has, and in double
// beyond, so the ground keeps its shape after any length of running: no
// neighbouring columns share a height because a float could not tell them apart.

// Height of the ground above ground_row at a world column, in pixels
// (negative inside a lake).
int sample_terrain_height(const World* world, int64_t world_x);
// Depth of the lake bed below the water line at a world column, 0 or more.
int sample_lake_depth(const World* world, int64_t world_x);

// The distance from x to the nearer end of the open span (start, end), or 0
// outside it. Real is the precision the column is taken in: in float, the
// ends round to floats first, as the terrain has always measured.
template <class Real>
inline float span_depth(Real x, double start, double end) {
    const Real s = (Real)start, e = (Real)end;
    if (!(s < x && x < e)) return 0.0f;
    const float a = (float)(x - s), b = (float)(e - x);
    return a < b ? a : b;  // both positive here: no NaN for fminf to pass over
}

// How far a world column lies inside the open span (start, end) of a lake, a
// road or hills: px to the nearer end, 0 outside. Measured in the precision
// the terrain takes the column in, so what stands beside a span agrees with
// the ground's own ramps.
inline float column_span_depth(int64_t world_x, double start, double end) {
    if (is_single_precision_column(world_x)) return span_depth((float)world_x, start, end);
    return span_depth((double)world_x, start, end);
}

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
int walk_terrain_height(TerrainWalk* walk, int64_t world_x);
// sample_lake_depth at any column, in any order, exactly.
int walk_lake_depth(TerrainWalk* walk, int64_t world_x);

// The lake's water at a column fills the rows below the water line
// (ground_row, itself dry) down to its bed: the top row of the ground under
// it, which counts as in the water. Inside a lake that row is ground_row +
// sample_lake_depth, but for the 40 px at either end where the shore's ground
// rises over the bed; where the lake has no depth no row is in the water.
// The bed row of a column; the water line itself where there is no water.
int walk_lake_bed_row(TerrainWalk* walk, int64_t world_x);
// Whether every pixel of columns x0..x1 and rows y0..y1 lies in the water
// (an empty box does).
bool is_box_in_lake_water(const World* world, int64_t x0, int64_t x1, int y0, int y1);
// is_box_in_lake_water along a walk, for a caller that tests several boxes.
bool walk_box_in_lake_water(TerrainWalk* walk, int64_t x0, int64_t x1, int y0, int y1);
