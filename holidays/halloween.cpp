// Halloween: the ground scenes and the ghosts.
#include "holidays/holidays.h"

void draw_halloween_prop(World*, const PropSite*) {}

void draw_ghost(World*, int, int, int, int, int) {}
