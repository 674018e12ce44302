// The rocket ride into space and back, and the drill that digs a tunnel under
// the ground and records it in the world's tunnel map.
#pragma once

#include "world/world.h"

// Height above the ground at which the rocket levels off: 1.45 screen heights.
float rocket_top_altitude(const World* world);
// Depth below the ground at which the drill tunnels: 0.34 of the height, at least 50 px.
float drill_tunnel_depth(const World* world);
// One step of the rocket's phases, with its smoke and sparks.
void step_rocket(World* world, float dt);
// One step of the drill's phases, with its dirt.
void step_drill(World* world, float dt);
// Writes 21 tunnel-map columns around the hero, from 3 behind it to 17 ahead.
void carve_tunnel(World* world);
// Whether the tunnel map holds a tunnel at a world column.
bool has_tunnel_at(const World* world, int64_t column);
