// Worlds, lakes and pixel counts that tests in every folder start from.
#pragma once

#include <cstdint>

#include "support/world_ptr.h"
#include "world/world.h"

// A world just as world_create leaves it, its clock read from the wall.
WorldPtr make_fresh_world(int width, int height, uint32_t seed);
// A world whose clock stands still at 10:00:00 on Tuesday 9 June 2026, a day
// without a holiday, so nothing in it depends on when the test runs.
WorldPtr make_world(int width, int height, uint32_t seed);
// An active lake from world x start_x to end_x, depth px at its deepest, its
// bed and contents drawn from seed.
void set_lake(World* w, double start_x, double end_x, float depth, uint32_t seed);
// How many pixels of the buffer hold rgb, from buffer row first_row down.
int count_colour(const World* w, uint32_t rgb, int first_row = 0);
