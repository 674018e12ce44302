// Particles on screen.
#include "render/particles.h"

void draw_particles(World*) {}
