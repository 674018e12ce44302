// Colours and art of the sky carriers (drones, bird flocks, satellites) and of
// the panels' chambers underground.
#pragma once

#include <cstdint>

#include "art/row_sprite.h"

// Body colours of the drones, picked by bits of the slot hash.
extern const uint32_t drone_body_colours[6];

// One bird's plumage.
struct BirdColours {
    uint32_t body;
    uint32_t belly;
    uint32_t wing;
};
// The eight plumages of the flock's birds.
extern const BirdColours bird_colour_sets[8];

// The glow and crystals of a chamber furnished with crystals.
extern const uint32_t chamber_crystal_colours[3];

// The satellite's dish: an arc, hollow side down, on a two-row mast (7 x 5).
extern const RowSprite sprite_satellite_dish;
