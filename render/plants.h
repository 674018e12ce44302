// The mid-ground plants: trees, cacti, huts and rocks at parallax 0.7.
#pragma once

#include <cstdint>

#include "world/world.h"

// Plants of the 30-px grid behind the ground; writes plant_hash as scratch.
void draw_midground_plants(World* world);

// Index into biome_order of the biome a plant at scrolled position q takes:
// the hero's biome at the middle of the screen, looking ahead to the right.
int32_t choose_plant_biome(const World* world, int64_t q);

// One plant of `kind` and size 0..2 standing on the ground row at screen
// column x; the round tree reads plant_hash for its blossoms and fruit. A kind
// outside the ten draws nothing.
void draw_plant(World* world, int x, int32_t kind, int size);
