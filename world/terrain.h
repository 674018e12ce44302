// The ground's height profile and the lake bed.
#pragma once

#include "world/world.h"

// Height of the ground above ground_row at a world column, in pixels
// (negative inside a lake).
int sample_terrain_height(const World* world, int world_x);
// Depth of the lake bed below the water line at a world column, 0 or more.
int sample_lake_depth(const World* world, int world_x);
