// Visitors on screen.
#include "render/visitors.h"

#include <cmath>

#include "vehicles/vehicles.h"
#include "world/random.h"

void draw_burrowing_visitors(World* world) {
    const int camera_column = world_column(world->camera_x);
    for (int i = 0; i < VISITOR_SLOT_COUNT; ++i) {
        const Visitor* visitor = &world->visitors[i];
        if (visitor->kind >= VISITOR_HEDGEHOG && visitor->kind <= VISITOR_TORTOISE)
            draw_wildlife(world, visitor, camera_column);
    }
}

void draw_visitors(World*) {}
