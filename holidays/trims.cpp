// The holiday trims around panels.
#include "holidays/holidays.h"

void draw_pixel_heart(World*, int, int, uint32_t, int) {}

void draw_holiday_trim(World*, int, int, int, int) {}
