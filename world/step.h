// Parts of the world step that other modules and the tests reach directly.
#pragma once

#include "world/world.h"

// Moves the vertical pan toward the hero's height and sets view_offset_y and altitude_factor.
void update_view_pan(World* world, float dt);
