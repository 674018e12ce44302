// The hero on and in a lake: the submarine, the boats and the swims. Each walks
// to the lake first, marks the change with a poof and a splash, and leaves on
// the far shore the same way.
#pragma once

#include "world/world.h"

// One step of the submarine's phases, with its bubbles and wake.
void step_submarine(World* world, float dt);
// One step of the boat's phases, with its wake, spray and smoke.
void step_boat(World* world, float dt);
// One step of the swim's phases, with its bubbles and drops.
void step_swim(World* world, float dt);
// Where a motor boat of the current kind moors: its middle at the far pier.
double boat_dock_x(const World* world);
// Smallest lake depth under the hero: at 20 px behind, at and 24 px ahead of it.
int lake_bed_minimum(const World* world);
