// Visitors on screen: burrowers in their cut-away burrows early in the frame,
// everything else (companions, sky visitors, lake creatures) later.
#pragma once

#include "world/world.h"

// The burrowing wildlife (kinds 14 to 17) of every slot, in slot order.
void draw_burrowing_visitors(World* world);
// Every other occupied visitor slot, in slot order.
void draw_visitors(World* world);
