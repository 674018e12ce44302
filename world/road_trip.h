// The road trip: the walk to the road, the ride in the chosen vehicle, the
// stop before the road's end, and the vehicle's exhaust.
#pragma once

#include "world/world.h"

// One step of the road trip's phases; ends it at once after 90 s.
void step_road_trip(World* world, float dt);
// Exhaust and dust of the road trip's vehicle, in the trail step.
void emit_road_trip_exhaust(World* world);
