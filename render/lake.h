// The lake: water body, piers, what lies on its floor, and the surface drawn
// in front of the hero. Every pass does nothing while no lake is active.
#pragma once

#include "world/world.h"

// The lake's water body.
void draw_lake_water(World* world);
// A pier at each end of the lake (only lakes with piers).
void draw_lake_piers(World* world);
// One pier from world x0 to x1 with its lamp post at one end, lit by darkness 0..1.
void draw_pier(World* world, double x0, double x1, int lamp_at_right_end, int64_t scroll_x, float darkness);
// Floor scenery, and for lagoons and deep lakes the caustics, fish, features and squids.
void draw_lake_contents(World* world);
// The lake surface in front of the hero.
void draw_lake_surface(World* world);
