// The hero in the sailboat and the motor boats.
#include "vehicles/vehicles.h"

void draw_hero_sailboat(World*, int, int, int) {}

void draw_hero_boat(World*, int, int, int) {}
