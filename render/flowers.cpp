// Ground flowers and seasonal props.
#include "render/flowers.h"

void draw_ground_flowers(World*) {}

void draw_seasonal_props(World*) {}
