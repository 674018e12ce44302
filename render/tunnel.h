// The drilled tunnel.
#pragma once

#include "world/world.h"

// The tunnel columns that the tunnel map holds, then the drill's headlamp beam
// while drilling at least 6 px down.
void draw_tunnel(World* world);
