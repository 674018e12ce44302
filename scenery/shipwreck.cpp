// The sunken ship on a lake floor.
#include "scenery/scenery.h"

void draw_shipwreck(World*, int, int, int, uint32_t, float) {}
