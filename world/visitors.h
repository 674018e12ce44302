// Visitors: the guests that come and go around the hero, at most three at a time.
#pragma once

#include <cstdint>

#include "world/world.h"

// Fills the first free visitor slot with a visitor of the given kind (1 to 27),
// or frees it again when the kind cannot appear here; nothing when all are busy.
void spawn_visitor(World* world, unsigned kind);
// Counts down the spawn timer and, when it runs out, may bring in a visitor.
void step_visitor_spawner(World* world, float dt);
// Moves, animates and frees the occupied slots; camera_column is floor(camera_x)
// of the previous step, against which visitors test the screen.
void update_visitors(World* world, float dt, int32_t camera_column);
