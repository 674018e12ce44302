// The three parallax landscape bands.
#include "scenery/scenery.h"

void draw_landscape_layer(World*, double, unsigned, int, int, uint32_t, int) {}
