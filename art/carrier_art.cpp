/*
 * Constant colour tables and one sprite for the sky carriers and the chambers, each read only by
 * index.
 */
#include "art/carrier_art.h"

// Six entries, so any index taken from the hash bits must stay below 6.
const uint32_t drone_body_colours[6] = {
    0xE6EAF2,  // white
    0x3A4050,  // graphite
    0xE8442A,  // red
    0x3A9CFF,  // blue
    0xFFD23F,  // yellow
    0x7DDB5C,  // green
};

// Each set lists body, belly and wing, in field order.
const BirdColours bird_colour_sets[8] = {
    {0x4FA6F5, 0xF4F4F8, 0x2F5FC8},  // blue
    {0xE8442A, 0xFFB09A, 0x9A2A1A},  // red
    {0xFFD23F, 0xFFF3A0, 0xE0A020},  // yellow
    {0xFF7AB8, 0xFFD6E8, 0xE0508A},  // pink
    {0x6CCB52, 0xB4F08E, 0x2F8F3A},  // green
    {0xA77BF0, 0xD2B8FF, 0x7449C4},  // violet
    {0xF4F4F8, 0xFFFFFF, 0xB8C4D8},  // white
    {0xFF9A2A, 0xFFD9A8, 0xD86A10},  // orange
};

const uint32_t chamber_crystal_colours[3] = {0x7DF9FF, 0xFF7AD9, 0xB58CFF};

// Five rows of seven cells, matching the 7 x 5 size the header gives.
static const char* const satellite_dish_rows[5] = {
    "..SSS..",
    ".S...S.",
    "S.....S",
    "...S...",
    "...S...",
};
// The count 5 must equal the number of rows above.
const RowSprite sprite_satellite_dish = {5, satellite_dish_rows};
