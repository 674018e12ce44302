// The frame renderer: draws one whole frame into the world's pixel buffer.
#pragma once

#include "world/world.h"

// Draws the whole frame, back to front; returns with view_offset_y as it found it.
void world_render(World* world);
