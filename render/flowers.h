// Flowers, mushrooms and pebbles on the ground, and the seasonal props.
#pragma once

#include <cstdint>

#include "world/terrain.h"
#include "world/world.h"

// Flowers, mushrooms or pebbles of the 14-px grid.
void draw_ground_flowers(World* world);
// Seasonal props of the 19-px grid.
void draw_seasonal_props(World* world);

