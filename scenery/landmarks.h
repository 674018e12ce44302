// The ten landmarks by the way and their caption boards. Every picture is
// drawn around its centre column x (a buffer column) and its base row b (the
// world row of its lowest row); facing +1 or -1 mirrors the pictures that have
// a side. Nothing here reads the darkness: landmarks look the same by day and
// by night, and their lights move with total_time alone.
#pragma once

#include <cstdint>

#include "world/world.h"

// Whether a whole number of blink ticks is odd (negative ticks too).
inline bool is_odd(int64_t v) { return (v & 1) != 0; }

// Caption of each LandmarkKind, capitals and blanks only so the small font draws every character.
extern const char* const landmark_names[LANDMARK_COUNT];

// Width of a landmark slot in world pixels; a slot holds at most one landmark.
constexpr int LANDMARK_SLOT_WIDTH = 1300;

// Place hash of landmark slot s under the world seed.
uint32_t landmark_slot_hash(uint32_t seed, int32_t slot);

// One landmark picture; kind 8 and every kind above 9 draw the standing stones.
void draw_landmark(World* world, unsigned kind, int x, int base_y, int facing);
// The wooden caption board of kind 0..9 centred on center_x, its posts down to
// world row base_y; any other kind draws nothing.
void draw_landmark_caption(World* world, int kind, int center_x, int base_y);
// A stepped pyramid on world row base_y: a lit left face, a shaded right face
// from a quarter of the half-width right of the centre, a darker step line
// every fourth row and a bright left edge. Height 0 draws nothing.
void draw_shaded_pyramid(World* world, int center_x, int base_y, unsigned base_width, unsigned height, uint32_t lit,
                         uint32_t shadow);

// The pictures, one per kind.
void draw_leaning_tower(World* world, int x, int b, int facing);
void draw_giza_pyramids(World* world, int x, int b, int facing);
void draw_desert_strip(World* world, int x, int b);
void draw_needle_tower(World* world, int x, int b);
void draw_lattice_tower(World* world, int x, int b);
void draw_torch_statue(World* world, int x, int b, int facing);
void draw_clock_tower(World* world, int x, int b, int facing);
void draw_domed_mausoleum(World* world, int x, int b);
void draw_standing_stones(World* world, int x, int b);
void draw_steel_arch(World* world, int x, int b, int facing);
