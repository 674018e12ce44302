// The lake.
#include "render/lake.h"

void draw_lake_water(World*) {}

void draw_lake_piers(World*) {}

void draw_pier(World*, double, double, int, int, float) {}

void draw_lake_contents(World*) {}

void draw_lake_surface(World*) {}

// Whether x lies on a pier zone; the zones are exactly the piers' extents.
static bool on_pier_zone(const World* world, double x) {
    const double length = (double)world->pier_length;
    if (x >= world->lake_start_x - 12.0 && x <= world->lake_start_x + length) return true;
    return x >= world->lake_end_x - length && x <= world->lake_end_x + 12.0;
}

int is_near_pier(World* world, double x) {
    if (!world->lake_active || world->pier_length <= 0) return 0;
    return (on_pier_zone(world, x) || on_pier_zone(world, x - 7.0) || on_pier_zone(world, x + 7.0)) ? 1 : 0;
}
