// Panels in underground chambers along the tunnel and under deep lake water.
#include "panels/panels.h"

void draw_chamber_panels(World*) {}

void draw_underwater_panels(World*) {}
