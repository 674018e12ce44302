// Ambient weather particles.
#include "render/ambient.h"

void draw_ambient_particles(World*, unsigned, float) {}
