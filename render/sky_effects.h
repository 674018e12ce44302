// Holiday effects in the sky, drawn in screen space near the end of a frame.
#pragma once

#include "world/world.h"

// The holiday's sky effects; the caller sets view_offset_y to 0 around it.
void draw_holiday_sky_effects(World* world);
