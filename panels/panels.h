// The information panels: carriers in the sky and on the ground, and the
// panels in tunnel chambers and under lake water.
#pragma once

#include "world/world.h"

// Every slot's carrier with its panel, then the satellites.
void draw_info_carriers(World* world);
// Panels in the underground chambers along the tunnel; only while drilling.
void draw_chamber_panels(World* world);
// Panels standing under deep lake water; only while a lake is active.
void draw_underwater_panels(World* world);
