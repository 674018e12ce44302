// Holiday effects in the sky, drawn in screen space near the end of a frame.
#pragma once

#include "world/world.h"

// The holiday's sky effects, drawn in buffer rows: view_offset_y is 0 while
// they draw and is restored before the call returns.
void draw_holiday_sky_effects(World* world);

// Blends the pixels (x + dx, y + dy) with dx^2 + dy^2 <= limit and dx + dy
// even, |dx| and |dy| at most reach, toward rgb by strength / 256: the dotted
// glow of a wisp or a sky lantern.
void blend_dotted_disc(World* world, int x, int y, int reach, int limit, uint32_t rgb, int strength);
// Halloween's ground mist at running time `time` (s) over a buffer W columns
// wide: five dotted banks drifting along world row g + 1.
void draw_ground_mist(World* world, double time, float W, int g);
