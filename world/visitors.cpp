#include "world/visitors.h"

// The visitors arrive with their own module; until then the world has none,
// and neither hook touches the random stream.

void spawn_visitor(World* world, unsigned kind) {
    (void)world;
    (void)kind;
}

void step_visitor_spawner(World* world, float dt) {
    (void)world;
    (void)dt;
}

void update_visitors(World* world, float dt, int32_t camera_column) {
    (void)world;
    (void)dt;
    (void)camera_column;
}
