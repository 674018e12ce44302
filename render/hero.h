// The hero in its current activity: walking, wings, flying car, rocket,
// hot-air balloon, magic carpet and jetpack here; the drill, submarine, boat,
// road trip and swim hand over to their own painters.
#pragma once

#include "world/world.h"

// Draws the hero by activity; an activity above the last draws nothing.
void draw_hero(World* world);
// The 6 x 6 small wheel with its top-left cell at (x, y); its white dot
// circles clockwise as turn grows.
void draw_small_wheel(World* world, int x, int y, unsigned turn);
// Half width of the balloon envelope at row 0..33 from its top: 2 at the top,
// 15 at the widest row 23, 7 at the mouth.
int balloon_half_width(int row);
