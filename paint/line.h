// One-pixel lines for strings, ropes, tethers and props: an integer error walk
// that plots its start pixel first and stops on the end pixel or after
// max_points pixels, whichever comes first. Pixels obey the plot rule;
// off-buffer points still count toward the limit.
#pragma once

#include <cstdint>

#include "world/world.h"

// Draws the line from (x0, y0) to (x1, y1), screen columns and world rows.
void draw_line(World* world, int x0, int y0, int x1, int y1, uint32_t rgb, int max_points);
// Blends the line's pixels toward target by strength / 256 instead of writing.
void blend_line(World* world, int x0, int y0, int x1, int y1, uint32_t target, int strength, int max_points);
