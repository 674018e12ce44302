// Ghosts of Halloween.
#include "holidays/holidays.h"

void draw_ghost(World*, int, int, int, int, int) {}
