// Satellites carrying panels high above the ground.
#include "panels/carriers.h"

void draw_satellites(World*) {}
