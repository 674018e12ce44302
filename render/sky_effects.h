// Holiday effects in the sky, drawn in screen space near the end of a frame.
#pragma once

#include "world/world.h"

// The holiday's sky effects, drawn in buffer rows: view_offset_y is 0 while
// they draw and is restored before the call returns.
void draw_holiday_sky_effects(World* world);
