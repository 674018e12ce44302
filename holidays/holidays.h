// Holiday decorations: ground props, banners, the dragon dance, ghosts,
// hearts and the trims around panels. Each writes only pixels. What the
// holiday painters share among themselves is in holiday_paint.h.
#pragma once

#include <cstdint>

#include "world/world.h"

// The holiday's props along the ground, banner signs and the dragon dance; nothing on no holiday.
void draw_holiday_decorations(World* world);
// A sheet ghost centred on column x, hem from row y down, blended by alpha / 256.
void draw_ghost(World* world, int x, int y, int phase, int alpha, int size);
// A solid heart with its top-left corner at (x, y): 5 x 5 when big, else 3 x 3.
void draw_pixel_heart(World* world, int x, int y, uint32_t rgb, int big);
// The holiday's trim around the outside of a panel rectangle.
void draw_holiday_trim(World* world, int x, int y, int width, int height);
