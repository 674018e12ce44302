// Ambient weather particles (leaves, petals, snow, embers and the like),
// drawn in screen space over everything.
#pragma once

#include "world/world.h"

// One ambient kind at a strength 0..1; nothing for kind 0 or a strength below 0.02.
void draw_ambient_particles(World* world, unsigned kind, float strength);
// How many particles of one kind a world of this width shows at full strength (24 to 170).
int ambient_particle_count(int width);
