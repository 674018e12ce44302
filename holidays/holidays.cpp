// Holiday decorations.
#include "holidays/holidays.h"

void draw_holiday_decorations(World*) {}

void draw_ghost(World*, int, int, int, int, int) {}

void draw_pixel_heart(World*, int, int, uint32_t, int) {}

void draw_holiday_trim(World*, int, int, int, int) {}
