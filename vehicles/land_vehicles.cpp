// The hero riding a land vehicle on the road trip.
#include "vehicles/vehicles.h"

void draw_hero_land_vehicle(World*, int, int, int) {}
