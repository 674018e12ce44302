// The scenery behind and below the way: the three landscape bands, the
// landmarks with their caption boards and the underground cut-away.
// Every painter here writes only pixels and leaves view_offset_y alone.
#pragma once

#include <cstdint>

#include "world/world.h"

// One parallax background band between min_height and max_height px above the
// ground row; snow_caps puts snow on its high mountain columns when the biome is snowy.
void draw_landscape_layer(World* world, double parallax, unsigned layer, int min_height, int max_height,
                          uint32_t tint, int snow_caps);
// Landmarks of the 1300-px grid: pass 0 their bodies, pass 1 their caption boards.
void draw_landmarks(World* world, int pass);
// The cut-away below the ground line across the whole view.
void draw_underground(World* world);
