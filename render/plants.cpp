// The mid-ground plants.
#include "render/plants.h"

void draw_midground_plants(World*) {}
