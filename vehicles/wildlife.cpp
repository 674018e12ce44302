// Wildlife in burrows and lakes.
#include "vehicles/vehicles.h"

void draw_wildlife(World*, const Visitor*, int) {}
