// The hero on land vehicles and boats, and the wildlife.
#include "vehicles/vehicles.h"

void draw_wildlife(World*, const Visitor*, int) {}

void draw_hero_land_vehicle(World*, int, int, int) {}

void draw_hero_sailboat(World*, int, int, int) {}

void draw_hero_boat(World*, int, int, int) {}
