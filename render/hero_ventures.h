// The hero below ground, on and in the lake, and on the road: the drilling
// machine, the submarine, boats, land vehicles and the swimmer. x is the hero's
// screen column, y its feet row (the water line on a lake), blink the eye state.
#pragma once

#include "world/world.h"

// The drilling machine with the hero's face in its dome, in every drill phase.
void draw_hero_drilling(World* world, int x, int y, int blink);
// The submarine with the hero's face in its tower window.
void draw_hero_submarine(World* world, int x, int y, int blink);
// The hero's boat or sailboat on the water line.
void draw_hero_boating(World* world, int x, int y, int blink);
// The hero riding the road trip's land vehicle.
void draw_hero_road_trip(World* world, int x, int y, int blink);
// The swimming hero with fins, glow and, on a deep dive, lamp and air tank.
void draw_hero_swimming(World* world, int x, int y, int blink);
// One swim fin of 8 columns from x leftward, from row y, slanting by slope
// quarter-pixels per column.
void draw_swim_fin(World* world, int x, int y, int slope);
