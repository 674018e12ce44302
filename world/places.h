// Rules of place: what lies at a world column, asked by the world and by every
// painter that puts something there. Each rule is written once, here.
#pragma once

#include "world/world.h"

// Whether world x lies on one of the two piers of an active lake with piers,
// a pier reaching `pier_length` px into the lake and 12 px onto the shore.
bool is_on_pier(const World* world, double x);
// Whether world x, or a point 7 px to either side of it, lies on a pier: too
// near one to stand something there.
bool is_near_pier(const World* world, double x);
