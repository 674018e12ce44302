#include "world/places.h"

// Whether x lies on a pier zone; the zones are exactly the piers' extents.
static bool on_pier_zone(const World* world, double x) {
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
    return on_pier_zone(world, x) || on_pier_zone(world, x - 7.0) || on_pier_zone(world, x + 7.0);
}
