// The holiday decoration layer: props along the ground, banners, the dragon dance.
#include "holidays/holidays.h"

void draw_holiday_decorations(World*) {}
