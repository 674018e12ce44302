// The cut-away below the ground line.
#include "scenery/scenery.h"

void draw_underground(World*) {}
