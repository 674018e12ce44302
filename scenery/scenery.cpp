// The scenery behind and below the way.
#include "scenery/scenery.h"

void draw_landscape_layer(World*, double, unsigned, int, int, uint32_t, int) {}

void draw_landmarks(World*, int) {}

void draw_underground(World*) {}

void draw_shipwreck(World*, int, int, int, uint32_t, float) {}
