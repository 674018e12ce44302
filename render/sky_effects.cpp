// Holiday sky effects.
#include "render/sky_effects.h"

void draw_holiday_sky_effects(World*) {}
