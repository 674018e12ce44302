#include "render/hero_ventures.h"

// Each of these activities brings its own machine or vessel; until it is
// built the hero simply is not drawn while it is under way.
void draw_hero_drilling(World*, int, int, int) {}
void draw_hero_submarine(World*, int, int, int) {}
void draw_hero_boating(World*, int, int, int) {}
void draw_hero_road_trip(World*, int, int, int) {}
void draw_hero_swimming(World*, int, int, int) {}
