// What furnishes a lake below its water line: props on the floor, light
// caustics, large floor features (the wreck among them), fish schools and
// squids. Everything is place-bound, hashed from the lake's seed and a grid
// cell each frame, so nothing is stored; only the animation follows total_time.
#pragma once

#include <cstdint>

#include "world/world.h"

// Seaweed, corals, stones, starfish and chests in 13-px cells along the lake.
void draw_lake_floor_props(World* world);
// Rippling light over the upper water of a lagoon or a deep lake.
void draw_lake_caustics(World* world);
// Sunken ships, giant clams and octopus dens in 200-px cells along the lake.
void draw_lake_features(World* world);
// Schools of tiny fish circling centres that travel along the lake.
void draw_fish_schools(World* world);
// Squids crossing the lake in jet pulses; the first of a deep lake is a giant.
void draw_squids(World* world);
// A sunken ship centred on center_x, its keel laid out from floor_y + burial, nothing below
// floor_y; its sail, flag and seaweed move with the running time `time` (s).
void draw_shipwreck(World* world, int center_x, int floor_y, int burial, uint32_t hash, double time);
// A shaded rock of three ellipses near screen column x, world row y; rows at
// or below clip_row are left alone.
void draw_rock(World* world, int x, int y, float rx, float ry, int clip_row);
