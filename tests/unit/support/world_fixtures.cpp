/*
 * Builds worlds through world_create, optionally pinning the year and a fixed clock, turns a lake
 * on by writing its World fields directly, and counts pixels of one colour.
 */
#include "support/world_fixtures.h"

#include <cstddef>

WorldPtr make_fresh_world(int width, int height, uint32_t seed) { return WorldPtr(world_create(width, height, seed)); }

WorldPtr make_world(int width, int height, uint32_t seed) {
    WorldPtr w(world_create(width, height, seed));
    world_set_year(w.get(), 2026);
    world_set_fixed_clock(w.get(), 10, 0, 0, 2, 5, 9);
    return w;
}

void set_lake(World* w, double start_x, double end_x, float depth, uint32_t seed) {
    w->lake_active = 1;
    w->lake_start_x = start_x;
    w->lake_end_x = end_x;
    w->lake_depth = depth;
    w->lake_seed = seed;
}

// Walks rows first_row through height - 1 across the full width, so a first_row at or past height
// counts nothing.
int count_colour(const World* w, uint32_t rgb, int first_row) {
    int n = 0;
    for (int r = first_row; r < w->height; ++r)
        for (int x = 0; x < w->width; ++x) n += w->pixels[(size_t)r * (size_t)w->width + (size_t)x] == rgb;
    return n;
}
