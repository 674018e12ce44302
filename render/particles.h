// The particles of the world's pool on screen.
#pragma once

#include "world/world.h"

// Every live particle, in pool order, faded by its remaining life.
void draw_particles(World* world);
