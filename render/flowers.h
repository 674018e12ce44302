// Flowers, mushrooms and pebbles on the ground, and the seasonal props.
#pragma once

#include <cstdint>

#include "world/terrain.h"
#include "world/world.h"

// Flowers, mushrooms or pebbles of the 14-px grid.
void draw_ground_flowers(World* world);
// Seasonal props of the 19-px grid.
void draw_seasonal_props(World* world);

// Height of the ground at world column x when a thing with road margin
// `margin` may stand there: level over x - 2..x + 2, dry, clear of the road
// (an end exactly on a road end is clear) and away from the piers; -1 otherwise.
int find_flat_spot(World* world, TerrainWalk* walk, int64_t x, int margin);
