// A World that is destroyed when the test lets go of it.
#pragma once

#include <memory>

#include "world/world.h"

struct WorldDeleter {
    void operator()(World* world) const { world_destroy(world); }
};
using WorldPtr = std::unique_ptr<World, WorldDeleter>;
