// The wall clock as the world sees it.
#pragma once

#include "world/world.h"

// Reads the local time into the world's clock fields (hour to year).
void read_wall_clock(World* world);
