// The soil, root and water colours the underground tests paint with.
#pragma once

#include "world/world.h"

inline void set_test_soil(World* w) {
    w->palette.soil = 0x7A5230;
    w->palette.soil_dark = 0x5A3A22;
    w->palette.soil_light = 0x9A7048;
    w->palette.trunk = 0x6A4A2A;
    w->palette.water = 0x3A78C8;
    w->palette.water_light = 0x8AC8F0;
}
