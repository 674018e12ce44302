#include "world/terrain.h"

#include <cmath>

#include "maths/periodic.h"
#include "maths/smooth.h"
#include "world/random.h"

static const float LAKE_SHORE_FADE = 40.0f;  // px over which the noise height fades into the lake
static const float LAKE_BED_SLOPE = 78.0f;   // px over which the bed slopes down from a shore
static const float PIER_FLATTEN = 34.0f;     // px of ground flattened beside a lake with piers
static const float SPAN_RAMP = 48.0f;        // px of smoothstep ramp at each end of a road or hills span

static NoiseWalk start_noise(uint32_t key, float cell) {
    NoiseWalk n{};
    n.key = key;
    n.cell = cell;
    return n;
}

// Hashes the two ends of lattice cell i.
static void enter_noise_cell(NoiseWalk* n, int32_t i) {
    n->primed = true;
    n->i = i;
    n->a = hash_unit(place_hash(n->key, i));
    n->b = hash_unit(place_hash(n->key, (int32_t)((uint32_t)i + 1u)));
}

// value_noise(key, x, cell), with the cell's hashes reused while x stays in it.
static float walk_noise(NoiseWalk* n, float x) {
    const float q = x / n->cell;
    const int32_t i = (int32_t)floorf(q);
    const float t = q - (float)i;
    if (!n->primed || i != n->i) enter_noise_cell(n, i);
    return n->a + (n->b - n->a) * smoothstep_unclamped(t);
}

// value_noise_wide along the walk: the same lattice, so the cells it keeps
// serve either precision.
static float walk_noise(NoiseWalk* n, double x) {
    const LatticePoint p = locate_lattice_point(x, n->cell);
    if (!n->primed || p.index != n->i) enter_noise_cell(n, p.index);
    const float t = p.fraction;
    return n->a + (n->b - n->a) * smoothstep_unclamped(t);
}

// The phase of the hills' wave. In double, x is first reduced modulo the
// wavelength, so the phase keeps its fraction however far out x lies.
static float hills_wave_phase(float x, float wavelength) { return 6.28318f * x / wavelength; }
static float hills_wave_phase(double x, float wavelength) {
    return 6.28318f * (float)reduce_to_period(x, (double)wavelength) / wavelength;
}

TerrainWalk start_terrain_walk(const World* world) {
    TerrainWalk w;
    w.world = world;
    w.hills_low = start_noise(hash_key(world->seed, 0x6E0D), 210.0f);
    w.hills_high = start_noise(hash_key(world->seed, 0x77), 71.0f);
    w.lake_coarse = start_noise(world->lake_seed * HASH_KEY_MULTIPLIER, 83.0f);
    w.lake_fine = start_noise((world->lake_seed + 3u) * HASH_KEY_MULTIPLIER, 9.0f);
    w.bumps = start_noise(hash_key(world->hills_seed, 0x51), 43.0f);
    return w;
}

template <class Real>
static int lake_depth_at(TerrainWalk* walk, Real x) {
    const World* world = walk->world;
    if (!world->lake_active) return 0;
    const float inside = span_depth(x, world->lake_start_x, world->lake_end_x);
    if (!(inside > 0.0f)) return 0;
    const float g = fminf(1.0f, inside / LAKE_BED_SLOPE);
    const float edge = smoothstep_unclamped(g);
    const float coarse = walk_noise(&walk->lake_coarse, x);
    const float fine = walk_noise(&walk->lake_fine, x);
    const int depth = (int)(edge * ((0.3f * coarse + 0.7f) * world->lake_depth + 4.0f * (fine - 0.5f)));
    return depth > 0 ? depth : 0;
}

int walk_lake_depth(TerrainWalk* walk, int64_t world_x) {
    if (is_single_precision_column(world_x)) return lake_depth_at(walk, (float)world_x);
    return lake_depth_at(walk, (double)world_x);
}

// The height over a span with ramps of SPAN_RAMP px: its own level `level`
// blended into the ground h by the ramp's smoothstep.
static int blend_into_span(float inside, float level, int h) {
    const float f = inside / SPAN_RAMP;
    const float s = f >= 1.0f ? 1.0f : smoothstep_unclamped(f);
    if (!(s > 0.0f)) return h;
    return (int)floorf(level * s + (1.0f - s) * (float)h + 0.5f);
}

template <class Real>
static int terrain_height_at(TerrainWalk* walk, Real x) {
    const World* world = walk->world;

    // Gentle noise hills of at most 12 px. Past a lake's shore fade the bed
    // replaces them, so there they are not worked out at all.
    int h = 0;
    const float lake_inside =
        world->lake_active ? span_depth(x, world->lake_start_x, world->lake_end_x) : 0.0f;
    if (!(lake_inside / LAKE_SHORE_FADE > 1.0f)) {
        const float n =
            0.65f * walk_noise(&walk->hills_low, x) + 0.35f * walk_noise(&walk->hills_high, x) - 0.32f;
        h = (int)(26.0f * n);
        if (h < 0) h = 0;
        if (h > 12) h = 12;
    }

    if (world->lake_active) {
        if (world->pier_length > 0) {
            // Ground beside a lake with piers is flattened toward the pier level.
            const Real start = (Real)world->lake_start_x, end = (Real)world->lake_end_x;
            float d = 0.0f;
            if (x < start) d = (float)(start - x);
            else if (x > end) d = (float)(x - end);
            h = (int)((float)h * fminf(1.0f, d / PIER_FLATTEN));
        }
        if (lake_inside > 0.0f) {
            const float e = lake_inside / LAKE_SHORE_FADE;
            if (e > 1.0f) h = -lake_depth_at(walk, x);
            else h = (int)((1.0f - e) * (float)h) - lake_depth_at(walk, x);
        }
    }

    if (world->road_active) {
        const float inside = span_depth(x, world->road_start_x, world->road_end_x);
        if (inside > 0.0f) h = blend_into_span(inside, (float)world->road_level, h);
    }

    if (world->hills_active) {
        const float inside = span_depth(x, world->hills_start_x, world->hills_end_x);
        // A span always gets a positive wavelength; a zero one would divide into NaN.
        if (inside > 0.0f && world->hills_wavelength > 0.0f) {
            const float wave =
                world->hills_amplitude * 0.5f *
                    (sinf(hills_wave_phase(x, world->hills_wavelength) + world->hills_phase) + 1.0f) +
                2.0f;
            const float bumps = 3.0f * walk_noise(&walk->bumps, x);
            h = blend_into_span(inside, wave + bumps, h);
        }
    }
    return h;
}

int walk_terrain_height(TerrainWalk* walk, int64_t world_x) {
    if (is_single_precision_column(world_x)) return terrain_height_at(walk, (float)world_x);
    return terrain_height_at(walk, (double)world_x);
}

int sample_lake_depth(const World* world, int64_t world_x) {
    TerrainWalk walk = start_terrain_walk(world);
    return walk_lake_depth(&walk, world_x);
}

int walk_lake_bed_row(TerrainWalk* walk, int64_t world_x) {
    const World* world = walk->world;
    const int32_t g = world->ground_row;
    if (!(world->lake_active && column_span_depth(world_x, world->lake_start_x, world->lake_end_x) > 0.0f)) return g;
    // Inside a lake only the bed lowers the ground below the water line.
    const int64_t bed = (int64_t)g - walk_terrain_height(walk, world_x);
    return bed > g ? (int)bed : g;
}

bool walk_box_in_lake_water(TerrainWalk* walk, int64_t x0, int64_t x1, int y0, int y1) {
    if (x1 < x0 || y1 < y0) return true;
    if (y0 <= walk->world->ground_row) return false;
    for (int64_t x = x0; x <= x1; ++x)
        if (y1 > walk_lake_bed_row(walk, x)) return false;
    return true;
}

bool is_box_in_lake_water(const World* world, int64_t x0, int64_t x1, int y0, int y1) {
    TerrainWalk walk = start_terrain_walk(world);
    return walk_box_in_lake_water(&walk, x0, x1, y0, y1);
}

int sample_terrain_height(const World* world, int64_t world_x) {
    TerrainWalk walk = start_terrain_walk(world);
    return walk_terrain_height(&walk, world_x);
}
