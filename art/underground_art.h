// Tables and letter art of the underground: the crystal colours, the fossil
// footprints, the three fossil skulls and the egg places of a fossil nest.
#pragma once

#include <cstdint>

// Cyan, pink, violet, green and gold; a draw u picks int(5 u) mod 5.
constexpr int CRYSTAL_COLOUR_COUNT = 5;
extern const uint32_t crystal_colours[CRYSTAL_COLOUR_COUNT];

// Footprint of each fossil kind without its 2-pixel margin: half width and
// full height in pixels.
constexpr int FOSSIL_KIND_COUNT = 10;
extern const int32_t fossil_widths[FOSSIL_KIND_COUNT];
extern const int32_t fossil_heights[FOSSIL_KIND_COUNT];

// Skulls facing right, in skin letters: b body, h highlight, s shade,
// k dark socket or jaw line, t tooth, '.' transparent.
constexpr unsigned FOSSIL_SKULL_LARGE_ROWS = 13, FOSSIL_SKULL_LARGE_WIDTH = 26;
constexpr unsigned FOSSIL_SKULL_MEDIUM_ROWS = 11, FOSSIL_SKULL_MEDIUM_WIDTH = 21;
constexpr unsigned FOSSIL_SKULL_SMALL_ROWS = 9, FOSSIL_SKULL_SMALL_WIDTH = 14;
extern const char* const sprite_fossil_skull_large[FOSSIL_SKULL_LARGE_ROWS];
extern const char* const sprite_fossil_skull_medium[FOSSIL_SKULL_MEDIUM_ROWS];
extern const char* const sprite_fossil_skull_small[FOSSIL_SKULL_SMALL_ROWS];

// Egg centres of a fossil nest relative to its centre column and the row it
// stands on; the last egg rests on top of the others.
constexpr int FOSSIL_EGG_COUNT = 5;
extern const int32_t fossil_egg_offsets_x[FOSSIL_EGG_COUNT];
extern const int32_t fossil_egg_offsets_y[FOSSIL_EGG_COUNT];
