/*
 * Decides where things may stand by combining terrain heights with the lake's two piers and the
 * road span. The pier tests share one zone check and answer false unless a lake with piers is
 * active. The spot finders sample the terrain at a column and at fixed offsets, require equal or
 * bounded dry heights, then reject road and pier neighbourhoods. is_flat_spot_on_walk and
 * find_level_spot use a terrain walk the caller keeps, while the other tests sample the terrain or
 * start a walk on each call.
 */
#include "world/places.h"

// Whether x lies on a pier zone; the zones are exactly the piers' extents.
static bool on_pier_zone(const World* world, double x) {
    // Example: lake_start_x 1000, lake_end_x 1400 and pier_length 40 give the zones 988..1040 and
    // 1360..1412, both ends included.
    const double length = (double)world->pier_length;
    if (x >= world->lake_start_x - 12.0 && x <= world->lake_start_x + length) return true;
    return x >= world->lake_end_x - length && x <= world->lake_end_x + 12.0;
}

bool is_on_pier(const World* world, double x) {
    if (!world->lake_active || world->pier_length <= 0) return false;
    return on_pier_zone(world, x);
}

bool is_near_pier(const World* world, double x) {
    if (!world->lake_active || world->pier_length <= 0) return false;
    // Each zone is more than 12 px wide, wider than the 7 px between probes, so this equals
    // widening each zone by 7 px a side: 988..1040 becomes 981..1047.
    return on_pier_zone(world, x) || on_pier_zone(world, x - 7.0) || on_pier_zone(world, x + 7.0);
}

bool is_road_column(const World* world, int64_t x) {
    return world->road_active && column_span_depth(x, world->road_start_x, world->road_end_x) > 0.0f;
}

bool is_inside_road_span(const World* world, double x) {
    return world->road_active && world->road_start_x < x && x < world->road_end_x;
}

int is_flat_spot_on_walk(TerrainWalk* walk, int64_t x, int half_width) {
    const World* world = walk->world;
    const int h = walk_terrain_height(walk, x);
    // A negative height is a lake bed, which never counts as flat.
    if (h < 0) return 0;
    if (walk_terrain_height(walk, x - half_width) != h) return 0;
    if (walk_terrain_height(walk, x + half_width) != h) return 0;
    // A probe strictly inside the road span would stand on the levelled road.
    if (is_inside_road_span(world, (double)x - half_width - 2) || is_inside_road_span(world, (double)x + half_width + 2))
        return 0;
    return is_near_pier(world, (double)x) ? 0 : 1;
}

int is_flat_spot(const World* world, int64_t x, int half_width) {
    // Starts a fresh walk on each call, so separate calls share no noise cells.
    TerrainWalk walk = start_terrain_walk(world);
    return is_flat_spot_on_walk(&walk, x, half_width);
}

int find_level_spot(TerrainWalk* walk, int64_t x, int margin) {
    const World* world = walk->world;
    // Road and pier are tested before any terrain is sampled. Only x - 2, x and x + 2 are sampled
    // for height; with margin 8 at x 500, the road probes fall on 492 and 508.
    if (is_road_column(world, x - margin) || is_road_column(world, x + margin)) return -1;
    if (is_near_pier(world, (double)x)) return -1;
    const int h = walk_terrain_height(walk, x);
    if (h < 0) return -1;  // a lake bed
    if (walk_terrain_height(walk, x - 2) != h || walk_terrain_height(walk, x + 2) != h) return -1;
    return h;
}

static const int LANDMARK_SIDE = 28;
static const int LANDMARK_ROAD_CLEARANCE = 40;
static const int LANDMARK_MAX_CENTRE_HEIGHT = 4;
static const int LANDMARK_MAX_SIDE_HEIGHT = 5;

// Negative heights (lake beds) fail, so every landmark probe is also dry.
static bool height_within(int h, int limit) { return h >= 0 && h <= limit; }

bool is_landmark_site(const World* world, int64_t x) {
    if (!height_within(sample_terrain_height(world, x), LANDMARK_MAX_CENTRE_HEIGHT)) return false;
    if (!height_within(sample_terrain_height(world, x - LANDMARK_SIDE), LANDMARK_MAX_SIDE_HEIGHT)) return false;
    if (!height_within(sample_terrain_height(world, x + LANDMARK_SIDE), LANDMARK_MAX_SIDE_HEIGHT)) return false;
    if (is_road_column(world, x - LANDMARK_ROAD_CLEARANCE) || is_road_column(world, x + LANDMARK_ROAD_CLEARANCE))
        return false;
    return !is_near_pier(world, (double)x);
}

bool is_lake_road_or_pier(const World* world, int64_t x) {
    if (sample_terrain_height(world, x) < 0) return true;
    if (is_road_column(world, x)) return true;
    return is_near_pier(world, (double)x);
}
