// The hero on land vehicles and boats, and the wildlife in burrows and lakes.
// Each painter writes only pixels and keeps nothing between calls.
#pragma once

#include "world/world.h"

// One wildlife visitor (kinds 14 to 24) at its x minus camera_column.
void draw_wildlife(World* world, const Visitor* visitor, int64_t camera_column);
// Whether a wildlife visitor centred at screen column V and world row W lies
// so far off the buffer that nothing of it can show (it keeps the painters'
// offsets inside the int range).
inline bool is_wildlife_far_away(int V, int W) {
    const int reach = 1 << 20;
    return V < -reach || V > reach || W < -reach || W > reach;
}
// One lake animal (kinds 18 to 24): fish school, jellyfish, sea turtle, crab,
// octopus, whale or a leaping dolphin.
void draw_lake_animal(World* world, const Visitor* visitor, int64_t camera_column);
// The hero riding the road trip's vehicle; ground_y is the world row of the ground under the hero.
void draw_hero_land_vehicle(World* world, int x, int ground_y, int blink);
// The sailboat on the water line water_y with the hero seated in it.
void draw_hero_sailboat(World* world, int x, int water_y, int blink);
// The motor boat of boat_kind 1 to 5 on the water line water_y.
void draw_hero_boat(World* world, int x, int water_y, int blink);
