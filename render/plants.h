// The mid-ground plants: trees, cacti, huts and rocks at parallax 0.7.
#pragma once

#include "world/world.h"

// Plants of the 30-px grid behind the ground; writes plant_hash as scratch.
void draw_midground_plants(World* world);
